#pragma once
// The headless backend, watching the game's record the whole time: at every
// mouse query and pause, and after every answer in the panel, the rules of
// GameState must hold. A broken rule ends the run with ProgramExit{kBroken}
// and says what broke.
#include <cstdint>
#include <string>
#include <vector>

#include "backends/headless/replay_backend.h"

namespace soak {

inline constexpr int kBroken = 250;

class InvariantBackend : public platform::ReplayBackend {
 public:
  explicit InvariantBackend(std::vector<platform::ReplayEvent> events);

  std::uint16_t MouseX() override;
  std::uint16_t MouseY() override;
  std::uint16_t MouseButtons() override;
  void Pause(std::uint16_t ticks) override;
  void MessagesShown() override;
  void QuitBegins() override;

  std::uint64_t Answers() const { return answers_; }
  bool Won() const { return won_; }
  const std::string& Broken() const { return broken_; }

 private:
  // The story only moves forward and stays in range; where says who looked.
  void CheckStory(const char* where);
  void CheckNoAnimation(const char* where);
  [[noreturn]] void Break(const std::string& what);

  std::uint8_t lastProgress_ = 0;
  std::uint8_t lastHasKey_ = 0;
  std::uint64_t answers_ = 0;
  bool won_ = false;
  std::string broken_;
};

}  // namespace soak
