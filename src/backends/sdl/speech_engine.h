#pragma once
// A synthesizer the desktop voice can use: words in, signed 16-bit mono
// samples out, piece by piece as they are made.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace platform::sdl {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;

  // Samples a second of what Synthesize hands on.
  virtual int SampleRate() const = 0;

  // Hands on the samples of the words as they are made; stops early when
  // onSamples returns false. One call at a time, on one thread.
  using Sink = std::function<bool(std::span<const std::int16_t>)>;
  virtual void Synthesize(std::string_view words, const Sink& onSamples) = 0;

  // From any thread: the words being made are not wanted any more, and
  // Synthesize returns soon without waiting on more of them.
  virtual void Interrupt() {}
  // From any thread: the voice is closing; what is being made stops, and
  // so does anything asked for after.
  virtual void Close() { Interrupt(); }
};

}  // namespace platform::sdl
