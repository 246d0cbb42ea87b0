/*
 * Follows a picture from palette indexes to a PNG on disk: SurfaceToRgb widens the colours,
 * WritePngRgb writes the file, and ScreenshotWriter numbers the files in its folder and clears
 * leftovers there when constructed. Results are read back with ReadPngRgb or judged by the names
 * left in a temporary folder. Forked children take the size limits and fatal signals, which would
 * otherwise strike the test program itself.
 */
#include "backends/desktop/screenshots.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/common/rgb_picture.h"
#include "backends/desktop/png_file.h"
#include "backends/desktop/temporary_file.h"
#include "png_reader.h"
#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ExitCodeOf;
using gloamtest::ReadPngRgb;
using gloamtest::TempDir;

TEST(SurfaceToRgb, WidensSixBitLevels) {
  DacPalette palette{};
  // Entry 1: 0, 1, 63; entry 15: 32, 16, 9 (an ST level 1 x 9); entry 255: 62, 31, 47.
  const std::uint8_t entries[][4] = {{1, 0, 1, 63}, {15, 32, 16, 9}, {255, 62, 31, 47}};
  for (const auto& e : entries) {
    // The palette holds three bytes an entry, so entry 15 fills bytes 45 to 47.
    for (int c = 0; c < 3; ++c) palette[e[0] * 3 + c] = e[1 + c];
  }
  Surface screen{};
  screen[0] = 1;
  screen[1] = 15;
  // The last pixel shows that the conversion runs to the end of the surface.
  screen[kSurfaceBytes - 1] = 255;
  const auto rgb = SurfaceToRgb(screen, palette);
  ASSERT_EQ(rgb.size(), static_cast<std::size_t>(kSurfaceBytes) * 3);
  const std::vector<std::uint8_t> first(rgb.begin(), rgb.begin() + 9);
  // The values fit v * 4 + v / 16: 32 gives 128 + 2 = 130 and 63 gives 252 + 3 = 255, so the
  // highest level reaches full brightness.
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0, 4, 255, 130, 65, 36, 0, 0, 0}));
  const std::vector<std::uint8_t> last(rgb.end() - 3, rgb.end());
  EXPECT_EQ(last, (std::vector<std::uint8_t>{251, 125, 190}));
}

TEST(ScreenshotWriter, NumbersFilesInOrderAndWritesTheScreen) {
  TempDir dir;
  const auto shots = dir.Path() / "shots" / "nested";  // created when missing
  ScreenshotWriter writer(shots);
  DacPalette palette{};
  palette[3 * 7 + 0] = 63;
  palette[3 * 7 + 2] = 21;
  Surface screen{};
  // Only the bottom row, offsets 63680 to 63999, is coloured, so a flipped or shifted picture
  // would fail the pixel checks below.
  for (int x = 0; x < kScreenWidth; ++x) screen[199 * kScreenWidth + x] = 7;

  writer.Take(screen, palette);
  // The second picture differs from the first, so writing the same contents twice would be
  // noticed.
  screen.fill(7);
  writer.Take(screen, palette);
  EXPECT_EQ(writer.Taken(), 2);
  // Two pictures are taken, so the next number is 3; asking for the name does not create the file.
  EXPECT_EQ(writer.NextFile(), shots / "00003.png");

  const auto first = ReadPngRgb(shots / "00001.png");
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.width, 320);
  EXPECT_EQ(first.height, 200);
  // Pixels lie row by row, three bytes each: (0, 199) starts at byte 199 * 320 * 3 = 191040.
  const auto at = [&](int x, int y) {
    const auto* p = &first.rgb[(static_cast<std::size_t>(y) * 320 + x) * 3];
    return std::vector<std::uint8_t>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_EQ(at(319, 198), (std::vector<std::uint8_t>{0, 0, 0}));
  // Level 63 widens to 255 and level 21 to 84 + 1 = 85.
  EXPECT_EQ(at(0, 199), (std::vector<std::uint8_t>{255, 0, 85}));
  EXPECT_EQ(at(319, 199), (std::vector<std::uint8_t>{255, 0, 85}));

  const auto second = ReadPngRgb(shots / "00002.png");
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(second.rgb, SurfaceToRgb(screen, palette));
}

TEST(ScreenshotWriter, FailuresEndWithOneLine) {
  TempDir dir;
  gloamtest::WriteText(dir.Path() / "plain-file", "x");
  testing::internal::CaptureStderr();
  // A plain file holds the folder's name, so the constructor itself ends with 73, the conventional
  // code for output that cannot be created.
  EXPECT_EQ(ExitCodeOf([&] { ScreenshotWriter writer(dir.Path() / "plain-file"); }), 73);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  ScreenshotWriter writer(dir.Path() / "shots");
  std::filesystem::create_directory(dir.Path() / "shots" / "00001.png");  // in the way
  testing::internal::CaptureStderr();
  // Here the folder is fine and the write fails, which has its own code, 74, for an input or
  // output error.
  EXPECT_EQ(ExitCodeOf([&] { writer.Take(Surface{}, DacPalette{}); }), 74);
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // A failed picture is not counted.
  EXPECT_EQ(writer.Taken(), 0);
}

// Lists hidden files too, which is how leftover temporaries show up. Directory order is
// unspecified, so the names are sorted before they are compared.
std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A picture cut short is never left under its name: a write that fails
// leaves nothing, and a process killed in the middle of one (here by the
// signal a file size limit sends) leaves at most a hidden temporary file.
TEST(WritePngRgb, APictureIsWholeOrNotThere) {
  TempDir dir;
  const std::vector<std::uint8_t> rgb = SurfaceToRgb(Surface{}, DacPalette{});
  struct Cut {
    const char* name;
    long limit;   // bytes a file may grow to; 0: no limit
    bool killed;  // the limit's signal kills the writer
  };
  const Cut cuts[] = {{"whole", 0, false}, {"failed", 100, false}, {"killed", 100, true}};
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    // The limit is set in a child because an ordinary process cannot raise its hard limit again.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // With SIGXFSZ ignored, a write past the limit fails with an error; with the default action,
      // the signal ends the process.
      if (cut.limit > 0) {
        ::signal(SIGXFSZ, cut.killed ? SIG_DFL : SIG_IGN);
        const rlimit small{static_cast<rlim_t>(cut.limit), static_cast<rlim_t>(cut.limit)};
        ::setrlimit(RLIMIT_FSIZE, &small);
      }
      // The child leaves through _exit on both paths, so it neither runs the parent's exit
      // handlers nor goes on with the remaining tests.
      try {
        WritePngRgb(dir.Path() / "shot.png", kScreenWidth, kScreenHeight, rgb);
      } catch (const std::runtime_error&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::vector<std::string> names = NamesIn(dir.Path());
    if (cut.limit == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      EXPECT_EQ(names, std::vector<std::string>{"shot.png"});
      EXPECT_TRUE(ReadPngRgb(dir.Path() / "shot.png").ok);
    } else if (!cut.killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the write did not fail";
      EXPECT_EQ(names, std::vector<std::string>{});
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
      // An empty folder passes as well, since the signal may strike before or after the temporary
      // file appears.
      for (const std::string& name : names) EXPECT_TRUE(name.starts_with(".shot.png.")) << name;
    }
    // Emptied so that one cut's files do not show up in the next cut's listing.
    std::filesystem::remove_all(dir.Path());
    std::filesystem::create_directory(dir.Path());
  }
}

// What a killed run left goes at the next start that writes there; what is
// not ours, or belongs to a game still running, stays.
TEST(RemoveStaleTemporaries, RemovesOnlyOurOwnOfEndedProcesses) {
  // The child is waited for, because an ended process keeps its number until it is reaped.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::string gone = std::to_string(ended);
  // The parent is certainly another process than this one, and it normally runs as long as the
  // test.
  const std::string running = std::to_string(::getppid());
  const std::string ours = std::to_string(::getpid());
  struct Name {
    std::string name;
    bool stays;
  };
  // A name goes when it is hidden and ends in an ended process's number and ".part" after a
  // picture name, or is exactly ".gloambeast-" and that number. A letter before the number, no
  // name before it, or a further ending keeps the file.
  const Name names[] = {
      {".00003.png." + gone + ".part", false},
      {".gloambeast-2026-12-20-142530-123.png." + gone + ".part", false},
      {".gloambeast-" + gone, false},
      {".00004.png." + running + ".part", true},
      {".00005.png." + ours + ".part", true},
      {"00006.png." + gone + ".part", true},  // not hidden: not ours
      {".notes.part", true},
      {".notes.x" + gone + ".part", true},
      {"." + gone + ".part", true},
      {".gloambeast-" + gone + ".png", true},
      {"00001.png", true},
  };
  TempDir dir;
  for (const Name& n : names) std::ofstream(dir.Path() / n.name) << "x";
  // Constructing the writer is enough to clear the folder; no picture is taken.
  ScreenshotWriter writer(dir.Path());
  for (const Name& n : names) {
    EXPECT_EQ(std::filesystem::exists(dir.Path() / n.name), n.stays) << n.name;
  }
}

TEST(WritePngRgb, RejectsAPictureOfTheWrongSize) {
  TempDir dir;
  // A 2 by 2 picture needs 12 bytes, and this has 11.
  const std::vector<std::uint8_t> rgb(2 * 2 * 3 - 1);
  EXPECT_THROW(WritePngRgb(dir.Path() / "x.png", 2, 2, rgb), std::runtime_error);
  // Zero bytes do match 0 by 0, so here the dimensions themselves are refused.
  EXPECT_THROW(WritePngRgb(dir.Path() / "y.png", 0, 0, {}), std::runtime_error);
}

}  // namespace
}  // namespace platform
