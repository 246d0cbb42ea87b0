#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "backends/common/picture_patch.h"
#include "pictures/picture_files.h"

namespace {

std::vector<std::uint8_t> RandomPictureFile() {
  std::mt19937 random(31);
  std::vector<std::uint8_t> bytes(pictures::kPictureFileBytes);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

using Turn = std::vector<std::uint8_t> (*)(std::span<const std::uint8_t>);

// A picture file turned whole: the page turns each of its chunky pictures
// back into bit planes at start, the tools the other way.
void BM_TurnPicture(benchmark::State& state, Turn turn) {
  const std::vector<std::uint8_t> bytes = RandomPictureFile();
  for (auto _ : state) benchmark::DoNotOptimize(turn(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK_CAPTURE(BM_TurnPicture, ToPlanar, &platform::ToPlanar);
BENCHMARK_CAPTURE(BM_TurnPicture, ToChunky, &platform::ToChunky);

}  // namespace
