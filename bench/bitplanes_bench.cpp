/*
 * Times the decoding of one picture's bit planes into chunky pixels, again and again from the same
 * bytes. The seed is fixed, so each run decodes the same data.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pictures/bitplanes.h"

namespace {

void BM_DecodeBitplanes(benchmark::State& state) {
  std::mt19937 random(26);
  std::vector<std::uint8_t> planar(pictures::kPlanarBytes);
  for (auto& byte : planar) byte = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> chunky(pictures::kChunkyBytes);
  for (auto _ : state) {
    pictures::DecodeBitplanes(std::span<const std::uint8_t, pictures::kPlanarBytes>(planar),
                              std::span<std::uint8_t, pictures::kChunkyBytes>(chunky));
    benchmark::DoNotOptimize(chunky.data());
    benchmark::ClobberMemory();
  }
  // The rate counts the planar bytes read, not the chunky bytes written.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(pictures::kPlanarBytes));
}
BENCHMARK(BM_DecodeBitplanes);

}  // namespace
