/*
 * Times the cutting of picture sheets into blocks. The sheets are written once, outside the
 * timing; each pass reads them back, draws them off-screen and grabs the table's rectangles. The
 * data folder and the draw target are global, so they are set before the loop and reset after it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/data_folder.h"
#include "game/asset_table.h"
#include "gfx/blocks.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "temp_dir.h"

namespace {

// Four full 319 x 200 sheets in a directory of their own.
class SheetDirectory {
 public:
  SheetDirectory() {
    std::vector<std::uint8_t> pixels(319 * 200);
    // The step of 7 shares no factor with 16, so 16 pixels in a row hold all 16 colours: 0, 7, 14,
    // 5 and so on.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<std::uint8_t>((i * 7) % 16);
    const std::vector<std::uint8_t> sheet = pictures::EncodeSheet(319, 200, pixels);
    for (std::string_view name : game::kSheetFiles) dir_.Write(std::string(name), sheet);
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  gloamtest::TempDir dir_;
};

// Start-up's cutting: each sheet read, drawn off-screen and cut into its blocks.
void BM_LoadAndCutSheets(benchmark::State& state) {
  SheetDirectory sheets;
  platform::UseDataFolder(sheets.Path());
  auto offscreen = gfx::NewSurface();
  gfx::SetDrawTarget(offscreen.get());
  std::vector<gfx::BlockHandle> blocks;
  blocks.reserve(game::kAssetCount);
  for (auto _ : state) {
    blocks.clear();
    for (std::size_t s = 0; s < game::kSheetFiles.size(); ++s) {
      gfx::BlockHandle sheet = pictures::LoadSheet(game::kSheetFiles[s]);
      gfx::DrawBlock(0, 0, sheet);
      // GrabBlock is given no surface, so this sheet must be on the draw target before its rows
      // are cut.
      for (const game::AssetRow& row : game::kAssetTable)
        if (static_cast<std::size_t>(row.source) == s)
          blocks.push_back(gfx::GrabBlock(row.x1, row.y1, row.x2, row.y2));
    }
    benchmark::DoNotOptimize(blocks.data());
  }
  state.counters["blocks"] = static_cast<double>(blocks.size());
  // Reset while the directory and the surface still exist; both are destroyed on return.
  platform::UseDataFolder({});
  gfx::ResetGraphicsState();
}
BENCHMARK(BM_LoadAndCutSheets)->Unit(benchmark::kMicrosecond);

}  // namespace
