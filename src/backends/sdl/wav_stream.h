#pragma once
// The samples of a WAV file as it streams in through a pipe: its header
// first, then signed 16-bit mono samples to the end, whatever the data
// chunk's size says (a program writing to a pipe cannot know it).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace platform::sdl {

class WavStream {
 public:
  // sampleRate: the only rate the stream may have.
  explicit WavStream(int sampleRate) : rate_(sampleRate) {}

  // Takes the next bytes and hands on the samples they complete; false
  // once the sink said stop. Throws std::runtime_error when the header is
  // not one of 16-bit mono PCM at the rate.
  using Sink = std::function<bool(std::span<const std::int16_t>)>;
  bool Take(std::span<const std::byte> bytes, const Sink& sink);

  // The header has been read: the samples have begun.
  bool Begun() const { return begun_; }

 private:
  // Reads what the header holds so far; true once the samples begin.
  bool ReadHeader();

  int rate_;
  bool begun_ = false;
  std::vector<std::byte> header_;  // all of it, until the samples begin
  std::vector<std::int16_t> samples_;
  std::vector<std::byte> pending_;  // samples' bytes not yet handed on
};

}  // namespace platform::sdl
