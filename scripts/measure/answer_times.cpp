// The game-clock time of every screenshot a replay gives (after each answer
// and at the end), from a headless run: one number a line.
//   answer_times DATA_DIR REPLAY
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "backends/common/replay_file.h"
#include "backends/desktop/data_folder.h"
#include "backends/headless/replay_backend.h"
#include "game/startup.h"
#include "platform/program_exit.h"

namespace {

class Timed : public platform::ReplayBackend {
 public:
  using ReplayBackend::ReplayBackend;
  void MessagesShown() override { Print(); }
  void QuitBegins() override { Print(); }

 private:
  void Print() { std::printf("%llu\n", static_cast<unsigned long long>(Clock().Now())); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 64;
  try {
    platform::UseDataFolder(argv[1]);
    const auto events = platform::LoadReplayFile(argv[2]);
    platform::Install(
        std::make_unique<Timed>(std::vector<platform::ReplayEvent>(events.begin(), events.end())));
    game::RunGame();
  } catch (const platform::ProgramExit& exit) {
    platform::Uninstall();
    return exit.code;
  }
  return 0;
}
