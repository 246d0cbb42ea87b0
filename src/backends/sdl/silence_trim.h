#pragma once
// The synthesizer leaves silence before and after its words; played as it
// comes, it is dead air between a click and the word it names. This lets
// through the words only: a short lead-in before the first audible sample,
// quiet inside the words, and a short faded tail after the last.
#include <cstdint>
#include <span>
#include <vector>

namespace platform::sdl {

class SilenceTrim {
 public:
  // Quieter than this is the silence around the words (of 32767).
  static constexpr int kAudible = 256;

  // sampleRate: of the samples it is given.
  explicit SilenceTrim(int sampleRate);

  // Appends to out what of the piece is heard now; quiet is held back until
  // something audible follows it.
  void Take(std::span<const std::int16_t> piece, std::vector<std::int16_t>& out);
  // The words have ended: appends the tail and starts over.
  void Finish(std::vector<std::int16_t>& out);

 private:
  std::size_t leadIn_, tail_;
  bool begun_ = false;
  std::vector<std::int16_t> held_;
};

}  // namespace platform::sdl
