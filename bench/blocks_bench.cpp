#include <benchmark/benchmark.h>

#include "gfx/blocks.h"
#include "gfx/surface.h"

namespace {

// A slide's label band and a whole room picture, drawn off-screen: the
// pointer is hidden, so no platform is involved.
void BM_DrawBlock(benchmark::State& state) {
  const auto width = static_cast<std::uint16_t>(state.range(0));
  const auto height = static_cast<std::uint16_t>(state.range(1));
  auto surface = gfx::NewSurface();
  gfx::SetDrawTarget(surface.get());
  gfx::BlockHandle block = gfx::NewBlock(width, height);
  for (std::size_t i = 0; i < block->pixels.size(); ++i)
    block->pixels[i] = static_cast<std::uint8_t>(i % 16);
  std::int16_t x = 0;
  for (auto _ : state) {
    gfx::DrawBlock(x, 0, block);
    x = static_cast<std::int16_t>((x + 1) % 100);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * width * height);
  gfx::ResetGraphicsState();
}
BENCHMARK(BM_DrawBlock)->Args({91, 21})->Args({211, 91});

}  // namespace
