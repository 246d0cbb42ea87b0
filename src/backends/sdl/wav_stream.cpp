/*
 * Splits a byte stream into a checked header and the samples after it. Take gathers bytes until
 * ReadHeader finds the data chunk, then turns each complete pair into a sample and carries an odd
 * byte over to the next call.
 */
#include "backends/sdl/wav_stream.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::sdl {
namespace {

// A header longer than this is no synthesizer's.
constexpr std::size_t kMostHeader = 4096;

// Builds the value from the last byte down, so 34 12 in hex gives 0x1234. The caller must make
// sure the bytes are there.
std::uint32_t Little(std::span<const std::byte> bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t k = size; k-- > 0;)
    value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + k]);
  return value;
}

bool Tagged(std::span<const std::byte> bytes, std::size_t at, std::string_view tag) {
  for (std::size_t k = 0; k < tag.size(); ++k) {
    if (std::to_integer<char>(bytes[at + k]) != tag[k]) return false;
  }
  return true;
}

[[noreturn]] void NotOurs(const std::string& why) {
  throw std::runtime_error("the voice's sound is not 16-bit mono PCM: " + why);
}

}  // namespace

// Starts again from the first chunk on each call and leaves header_ as it is until the data chunk
// is found.
bool WavStream::ReadHeader() {
  const std::span<const std::byte> h(header_);
  if (h.size() < 12) return false;
  if (!Tagged(h, 0, "RIFF") || !Tagged(h, 8, "WAVE")) NotOurs("no RIFF WAVE header");
  bool format = false;
  for (std::size_t at = 12; at + 8 <= h.size();) {
    const std::uint32_t size = Little(h, at + 4, 4);
    if (Tagged(h, at, "data")) {
      if (!format) NotOurs("samples before their format");
      // The span h views header_, so it must not be used after this erase.
      header_.erase(header_.begin(), header_.begin() + static_cast<std::ptrdiff_t>(at + 8));
      return true;
    }
    // Chunks are padded to an even length. A 16-byte format chunk at 12 puts the next at 36, and
    // if that is the data chunk, samples start at 44.
    const std::size_t next = at + 8 + size + size % 2;
    // Tested before waiting for more bytes, so an oversized chunk fails at once instead of being
    // gathered.
    if (next > kMostHeader) NotOurs("a header of over " + std::to_string(kMostHeader) + " bytes");
    // Past this point the whole chunk is present, so the format fields can be read without going
    // beyond the end.
    if (next > h.size()) return false;
    if (Tagged(h, at, "fmt ")) {
      if (size < 16) NotOurs("a short format chunk");
      if (Little(h, at + 8, 2) != 1) NotOurs("not PCM");
      if (Little(h, at + 10, 2) != 1) NotOurs(std::to_string(Little(h, at + 10, 2)) + " channels");
      if (Little(h, at + 22, 2) != 16) NotOurs(std::to_string(Little(h, at + 22, 2)) + " bits");
      if (Little(h, at + 12, 4) != static_cast<std::uint32_t>(rate_)) {
        NotOurs(std::to_string(Little(h, at + 12, 4)) + " samples a second, not " +
                std::to_string(rate_));
      }
      format = true;
    }
    at = next;
  }
  if (h.size() > kMostHeader) NotOurs("a header of over " + std::to_string(kMostHeader) + " bytes");
  return false;
}

bool WavStream::Take(std::span<const std::byte> bytes, const Sink& sink) {
  if (!begun_) {
    header_.insert(header_.end(), bytes.begin(), bytes.end());
    if (!ReadHeader()) return true;
    begun_ = true;
    pending_ = std::move(header_);  // what came after the header: samples
    header_.clear();
    // These bytes are already in pending_ by way of the header, and would otherwise be added
    // twice.
    bytes = {};
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  // Five pending bytes make two samples and leave one byte waiting.
  const std::size_t whole = pending_.size() / 2;
  if (whole == 0) return true;
  samples_.resize(whole);
  for (std::size_t k = 0; k < whole; ++k) {
    samples_[k] = static_cast<std::int16_t>(Little(pending_, 2 * k, 2));
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(2 * whole));
  return sink(samples_);
}

}  // namespace platform::sdl
