// Start-up: the sheets cut off-screen into the asset table, and the way out.
#include "game/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "backends/desktop/data_folder.h"
#include "fixture_data.h"
#include "game/assets.h"
#include "game_harness.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "temp_dir.h"

namespace gametest {
namespace {

using game::Asset;

class StartUpTest : public GameTest {};

// Walks the whole asset table, so a row added there is checked without touching this test. Rows of
// the title picture must still have null handles after start-up, and the others must match their
// fixture block in size and pixels.
TEST_F(StartUpTest, CutsEverySheetBlockIntoItsHandleWithoutShowingAnything) {
  game::StartUp();
  for (const game::AssetRow& row : game::kAssetTable) {
    const gfx::BlockHandle& handle = game::HandleOf(row.asset);
    if (row.source == game::AssetSource::TitlePicture) {
      EXPECT_EQ(handle, nullptr) << row.name << " belongs to the title";
      continue;
    }
    // A null handle ends the test at once, as the lines below dereference it.
    ASSERT_NE(handle, nullptr) << row.name;
    const fixture::Image expected = fixture::BlockOf(row.asset);
    EXPECT_EQ(handle->width, expected.width) << row.name;
    EXPECT_EQ(handle->height, expected.height) << row.name;
    EXPECT_EQ(handle->pixels, expected.pixels) << row.name;
  }
  EXPECT_TRUE(std::all_of(Screen().begin(), Screen().end(), [](auto p) { return p == 0; }))
      << "the cutting must not show on the screen";
  // Both targets must be back on the screen, or later drawing would go on landing in the
  // off-screen surface.
  EXPECT_EQ(gfx::CurrentDrawTarget(), gfx::ScreenBase());
  EXPECT_EQ(gfx::CurrentBlitTarget(), gfx::ScreenBase());
}

// The off-screen surface is cleared once, not between sheets: past the edge
// of a narrower sheet a block holds what the sheet before left there.
TEST_F(StartUpTest, CutsPastANarrowSheetsEdgeFromTheSheetBefore) {
  // The folder must exist until start-up has read from it. The complete set is written first, then
  // one sheet is replaced.
  const gloamtest::TempDir dir;
  fixture::WriteFixtureData(dir.Path());
  // Corners are inclusive, so 0 to 229 by 0 to 180 gives the 230 by 181 pixels passed to the
  // encoder.
  const fixture::Image narrow = fixture::Crop(fixture::Sheet(1), 0, 0, 229, 180);
  dir.Write("SCREEN26.dat", pictures::EncodeSheet(230, 181, narrow.pixels));
  platform::UseDataFolder(dir.Path());
  game::StartUp();
  // The block begins at column 238, beyond the narrow sheet's last column 229, so its pixels are
  // expected from sheet 0 at the same place.
  const game::AssetRow& ajar = game::RowOf(Asset::patchHatchDoorAjar);  // x 238-260
  EXPECT_EQ(game::patchHatchDoorAjar->pixels,
            fixture::Crop(fixture::Sheet(0), ajar.x1, ajar.y1, ajar.x2, ajar.y2).pixels);
  EXPECT_EQ(game::picHatchRoom->pixels, fixture::BlockOf(Asset::picHatchRoom).pixels);
}

TEST_F(StartUpTest, ReadsTheStartRoomSheetFirst) {
  // With no sheets to find, start-up ends at the first one it tries, and the file named in its
  // output shows which that was.
  const gloamtest::TempDir empty;
  platform::UseDataFolder(empty.Path());
  testing::internal::CaptureStdout();
  const std::optional<int> code = ExitCodeOf([] { game::StartUp(); });
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 2) << out;
  EXPECT_NE(out.find("SCREEN57.dat"), std::string::npos) << out;
}

TEST_F(StartUpTest, QuitProgramShowsTheCreditLineAndEndsWithZero) {
  EXPECT_EQ(game::CreditLine().size(), 29u);
  game::StartUp();
  testing::internal::CaptureStdout();
  const std::optional<int> code = ExitCodeOf([] { game::QuitProgram(); });
  // The whole output is compared, so an extra line or a missing newline fails too.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(game::CreditLine()) + "\n");
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Backend().GraphicsMode());
}

}  // namespace
}  // namespace gametest
