// The voice program's WAV as it comes through a pipe: the samples whatever
// the pieces it arrives in, a header of another kind refused, and a sink
// that has had enough stops the stream.
#include "backends/sdl/wav_stream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

using Bytes = std::vector<std::byte>;
using Samples = std::vector<std::int16_t>;

void Put(Bytes& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::byte>(c));
}

void Put(Bytes& out, std::uint32_t value, int size) {
  for (int k = 0; k < size; ++k) out.push_back(static_cast<std::byte>(value >> (8 * k) & 0xff));
}

struct Format {
  std::uint32_t pcm = 1, channels = 1, rate = 22050, bits = 16;
  bool listFirst = false;  // a chunk the reader has no use for, before the format
};

// A header as the program writes one to a pipe: sizes it cannot know.
Bytes Wav(const Format& f, const Samples& samples) {
  Bytes out;
  Put(out, "RIFF");
  Put(out, 0x7ffff024, 4);
  Put(out, "WAVE");
  if (f.listFirst) {
    Put(out, "LIST");
    Put(out, 5, 4);
    Put(out, "INFOx");
    out.push_back(std::byte{0});  // padded to an even size
  }
  Put(out, "fmt ");
  Put(out, 16, 4);
  Put(out, f.pcm, 2);
  Put(out, f.channels, 2);
  Put(out, f.rate, 4);
  Put(out, f.rate * f.channels * f.bits / 8, 4);
  Put(out, f.channels * f.bits / 8, 2);
  Put(out, f.bits, 2);
  Put(out, "data");
  Put(out, 0x7ffff000, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

// The stream taken in pieces of `piece` bytes: what the sink got.
Samples Stream(const Bytes& wav, std::size_t piece) {
  WavStream stream(22050);
  Samples got;
  for (std::size_t at = 0; at < wav.size(); at += piece) {
    const std::size_t size = std::min(piece, wav.size() - at);
    stream.Take(std::span(wav).subspan(at, size), [&](std::span<const std::int16_t> samples) {
      got.insert(got.end(), samples.begin(), samples.end());
      return true;
    });
  }
  return got;
}

const Samples kSamples = {0, 1, -1, 32767, -32768, 258, -2000};

TEST(WavStream, GivesTheSamplesInWhateverPiecesTheyCome) {
  for (const bool listFirst : {false, true}) {
    const Bytes wav = Wav({.listFirst = listFirst}, kSamples);
    for (std::size_t piece = 1; piece <= wav.size(); ++piece) {
      EXPECT_EQ(Stream(wav, piece), kSamples) << "pieces of " << piece << " bytes";
    }
  }
}

TEST(WavStream, HasBegunOnlyOnceTheHeaderIsRead) {
  const Bytes wav = Wav({}, kSamples);
  WavStream stream(22050);
  const auto none = [](std::span<const std::int16_t>) { return true; };
  stream.Take(std::span(wav).first(43), none);
  EXPECT_FALSE(stream.Begun());
  stream.Take(std::span(wav).subspan(43, 1), none);
  EXPECT_TRUE(stream.Begun());
}

TEST(WavStream, RefusesSoundOfAnotherKind) {
  struct Case {
    const char* what;
    Format format;
  } const cases[] = {
      {"compressed", {.pcm = 3}},
      {"stereo", {.channels = 2}},
      {"8-bit", {.bits = 8}},
      {"another rate", {.rate = 16000}},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(Stream(Wav(c.format, kSamples), 4096), std::runtime_error) << c.what;
  }
  Bytes text;
  Put(text, "Error: The specified espeak-ng voice does not exist.\n");
  EXPECT_THROW(Stream(text, 4096), std::runtime_error) << "an error message";
  Bytes endless;
  Put(endless, "RIFF");
  Put(endless, 0, 4);
  Put(endless, "WAVE");
  for (int k = 0; k < 1000; ++k) {
    Put(endless, "junk");
    Put(endless, 4, 4);
    Put(endless, "abcd");
  }
  EXPECT_THROW(Stream(endless, 4096), std::runtime_error) << "a header without end";
}

TEST(WavStream, StopsWhenTheSinkHasHadEnough) {
  const Bytes wav = Wav({}, kSamples);
  WavStream stream(22050);
  const auto enough = [](std::span<const std::int16_t>) { return false; };
  EXPECT_TRUE(stream.Take(std::span(wav).first(44), enough)) << "no samples yet";
  EXPECT_FALSE(stream.Take(std::span(wav).subspan(44), enough));
}

}  // namespace
}  // namespace platform::sdl
