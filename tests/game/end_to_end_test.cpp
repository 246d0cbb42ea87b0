// The real program, headless, driven by the replays made from the command
// lists in replays/: exit codes, the console and the screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "game/startup.h"
#include "panel_reader.h"
#include "png_reader.h"
#include "run_program.h"
#include "temp_dir.h"
#include "winning_panels.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using Lines = gloamtest::PanelLines;
using gloamtest::RgbPicture;

// What one run left behind: the screenshots are in file name order, and exitCode is -1 when the
// program was killed or hung, which no test can mistake for 0 or 124.
struct GameRun {
  int exitCode = -1;
  std::string out;
  std::vector<RgbPicture> screenshots;
};

// Runs the game on the fixture pictures with the named replay.
GameRun RunReplay(const std::string& name) {
  const gloamtest::TempDir dir;
  const fs::path shots = dir.Path() / "shots";
  const gloamtest::Ending ending = gloamtest::RunProgram(
      {GLOAMBEAST_BINARY, "--headless", "--data", fixture::FixtureDir().string(), "--replay",
       std::string(GLOAM_REPLAY_DIR) + "/" + name + ".replay", "--screenshots", shots.string()});
  GameRun run;
  run.out = ending.out;
  run.exitCode = ending.exited ? ending.code : -1;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(shots)) files.push_back(entry.path());
  // A directory lists its entries in no promised order, and the tests go by position, so the file
  // names must sort in the order the shots were taken.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) run.screenshots.push_back(gloamtest::ReadPngRgb(file));
  return run;
}

// Turns a palette word into the RGB a screenshot holds. Each colour has three bits, red from bit
// 8, green from bit 4, blue from bit 0. Multiplying by 9 repeats them to make six bits, and the
// top two of these fill up eight: 7 gives 63 and then 255, 4 gives 36 and then 146.
std::array<std::uint8_t, 3> RgbOfPlayColour(std::uint8_t index) {
  const std::uint16_t word = fixture::PlayPalette()[index];
  std::array<std::uint8_t, 3> rgb{};
  for (int c = 0; c < 3; ++c) {
    const int level = 9 * ((word >> (8 - 4 * c)) & 7);
    rgb[c] = static_cast<std::uint8_t>((level << 2) | (level >> 4));
  }
  return rgb;
}

// Takes the shot as rows of 320 pixels with three bytes each: (5, 30) starts at byte (30 * 320 +
// 5) * 3 = 28815. The caller must keep x and y on the picture.
std::array<std::uint8_t, 3> RgbAt(const RgbPicture& shot, int x, int y) {
  const auto* p = &shot.rgb[static_cast<std::size_t>((y * 320 + x) * 3)];
  return {p[0], p[1], p[2]};
}

// A screenshot has colours but no palette indices, so ink is whatever has exactly the RGB of
// colour 15.
Lines PanelOf(const RgbPicture& shot) {
  const auto ink = RgbOfPlayColour(15);
  return ReadPanel([&](int x, int y) { return RgbAt(shot, x, y) == ink; });
}

std::vector<Lines> Panels(const GameRun& run) {
  std::vector<Lines> panels;
  for (const RgbPicture& shot : run.screenshots) panels.push_back(PanelOf(shot));
  return panels;
}

// The screenshot shows the asset's fixture pixels at (x, y), but for what
// the message panel covers.
bool ShowsAt(const RgbPicture& shot, int x, int y, const fixture::Image& block) {
  for (int by = 0; by < block.height; ++by)
    for (int bx = 0; bx < block.width; ++bx) {
      const int sx = x + bx, sy = y + by;
      // Both ends belong to the panel: (269, 90) is skipped and (270, 90) compared.
      if (sx <= 269 && sy >= 90 && sy <= 190) continue;
      if (RgbAt(shot, sx, sy) != RgbOfPlayColour(block.At(bx, by))) return false;
    }
  return true;
}

bool ShowsAt(const RgbPicture& shot, int x, int y, game::Asset asset) {
  return ShowsAt(shot, x, y, fixture::BlockOf(asset));
}

// The screenshot taken after the answer whose first line is `line1`.
const RgbPicture* AfterAnswer(const GameRun& run, const std::string& line1) {
  // The first match counts, as some answers come more than once in a run. The pointer leads into
  // run.screenshots, so the run must outlive it, and it is null when no shot has the line.
  for (const RgbPicture& shot : run.screenshots)
    if (PanelOf(shot)[0] == line1) return &shot;
  return nullptr;
}

const std::string kCredit = std::string(game::CreditLine()) + "\n";

// One entry for each answer, in order. Lines has five strings and those left out are empty, so a
// stray line on the panel is noticed as well. The clock is taken, refused at the hatch and kicked
// back to its corner before the player gets through the hole.
const std::vector<Lines> kToTheMouseHole = {
    {"SUDDENLY YOU OPEN THE DOOR"},
    {"YOU ENTER THE ROOM"},
    {"YOU KICK THE ROPE DOWN"},
    {"NOW YOU HAVE THE KEY"},
    {"YOU EXIT THE WHOLE ROOM"},
    {"YYYYYYYEEEEEEEEEEEEEEES,", "THAT'S THE WAY TO OPEN THE DOOR"},
    {"THIS ROOM IS SOMETHING REALLY", "SPECIAL"},
    {"WHAT A DOOR!"},
    {"WHAT A ROOM"},
    {"YOU'RE THE NEW OWNER OF THIS", "RATHER HEAVY CLOCK"},
    {"DON'T YOU LIKE THE ROOM"},
    {"YOU SMASH THE HATCH [BAAANG]"},
    {"THE THE HEAVY CLOCK WON'T FIT"},
    {"WHAT A ROOM"},
    {"MY FOOOOOOT!!!", "YOU KICK THE DAMN CLOCK BACK TO", "THE CORNER"},
    {"DON'T YOU LIKE THE ROOM"},
    {"YOU SQUEASE THROUGH THE HOLE"},
    {"YET ANOTHER ROOM"}};

const Lines kGaveUp = {"YOU DECIDE TO SOLVE THE MYSTERY", "ANOTHER DAY", "",
                       "PRESS MOUSE BUTTON TO END"};
const std::vector<Lines> kGivingUp = {
    {"DO YOU REALLY WANT TO END", "", "LEFT BUTTON  - CONTINUE", "RIGHT BUTTON - END"},
    kGaveUp,
    kGaveUp};  // the last picture, as the program ends

// Flattens the parts in order, so that a test can set shared stretches beside its own single
// panels.
std::vector<Lines> Join(std::vector<std::vector<Lines>> parts) {
  std::vector<Lines> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(EndToEnd, APlaythroughToTheWin) {
  const GameRun run = RunReplay("playthrough");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kCredit);
  // The blank panel at the end stands for the picture taken as the program ends, when the screen
  // is already cleared.
  const std::vector<Lines> expected =
      Join({kToTheMouseHole,
            {{"YOU FIX THE DOOR"},
             {"GENTLY YOU OPEN THE DOOR"},
             {"BACK HERE AGAIN"},
             {"THIS ROOM IS SOMETHING REALLY", "SPECIAL"},
             {"YOU KICK UP THE DOOR"},
             {"A NEW ROOM AND", "WHAT'S THAT...", "WASN'T IT THE GLOAMBEAST"},
             {"YOU CAN NO LONGER SEE HIM"},
             {"YES"},
             {"WHAT A ROOM"},
             {"YOU'RE THE NEW OWNER OF THIS", "RATHER HEAVY CLOCK"},
             {"DON'T YOU LIKE THE ROOM"},
             {"NOW YOU'RE BACK THERE YOU BEGAN"},
             {"YOU RECOGNISE THIS ROOM"},
             {"YOU THROW YOUR CLOCK TO THE BAD", "GUY, BUT HE JUMPS INTO THE MOUSE", "HOLE", "",
              "A COIN FLIES INTO YOUR POCKET"},
             {"YOU'LL NEVER SEE YOUR CLOCK", "AGAIN"},
             {"BACK HERE AGAIN"},
             {"THIS ROOM IS SOMETHING REALLY", "SPECIAL"},
             {"A NEW ROOM AND", "NO MORE"},
             {"YOU THROW THE COIN INTO THE", "JUKEBOX", "THERE IS THE GLOAMBEAST AGAIN"}},
            gloamtest::kWinningPanels,
            {{}}});
  EXPECT_EQ(Panels(run), expected);
  ASSERT_FALSE(run.screenshots.empty());
  const RgbPicture& last = run.screenshots.back();
  // All three bytes of a pixel are compared with the red of colour 0, which needs a colour 0 of
  // equal red, green and blue.
  EXPECT_TRUE(std::all_of(last.rgb.begin(), last.rgb.end(), [&](auto v) {
    return v == RgbOfPlayColour(0)[0];
  })) << "the screen is cleared before the program ends";
  const RgbPicture* day = AfterAnswer(run, "WHAT A GUY");
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(ShowsAt(*day, 5, 30, game::Asset::reactionA));
  // The whole inventory column as the finale draws it, but for column 210,
  // which the rooms drawn after it cover.
  EXPECT_TRUE(
      ShowsAt(*day, 211, 0,
              fixture::Crop(fixture::BlockOf(game::Asset::patchFinaleInventory), 1, 0, 90, 80)));
}

TEST(EndToEnd, GivingUpThroughTheQuitConfirmation) {
  // The question is answered twice: the first time play goes on, as the locked door's answer
  // shows, and the second time it ends.
  const GameRun run = RunReplay("give_up");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, kCredit);
  EXPECT_EQ(
      Panels(run),
      Join({{{"DO YOU REALLY WANT TO END", "", "LEFT BUTTON  - CONTINUE", "RIGHT BUTTON - END"},
             {"CONTINUE PLAYING"},
             {"THE DOOR SEEMS TO BE LOCKED"}},
            kGivingUp}));
  const RgbPicture* night = AfterAnswer(run, "YOU DECIDE TO SOLVE THE MYSTERY");
  ASSERT_NE(night, nullptr);
  EXPECT_TRUE(ShowsAt(*night, 1, 0, game::Asset::picNight));
}

TEST(EndToEnd, APressShortensTheTitleAndThePlayScreenWaitsForAnother) {
  const GameRun run = RunReplay("title_interrupted");
  // Running out of replay is not an ending of the game: it gives 124 instead of 0, and no credit
  // line is printed.
  EXPECT_EQ(run.exitCode, 124) << "the replay runs out in play";
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(Panels(run),
            (std::vector<Lines>{{"THE DOOR SEEMS TO BE LOCKED"}, {"THE DOOR SEEMS TO BE LOCKED"}}))
      << "the answer, then the last picture when the replay ran out";
  ASSERT_EQ(run.screenshots.size(), 2u);
  EXPECT_TRUE(ShowsAt(run.screenshots[1], 0, 0, game::Asset::picStartRoom));
}

// The door between the start room and the mouse-hole room is drawn open on
// both sides, whichever side it was opened from.
TEST(EndToEnd, DoorOneOpenedFromTheMouseHoleRoomShowsOpenInTheStartRoom) {
  const GameRun run = RunReplay("door_from_mouse_hole");
  EXPECT_EQ(run.exitCode, 0);
  const RgbPicture* back = AfterAnswer(run, "BACK HERE AGAIN");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(ShowsAt(*back, 7, 34, game::Asset::patchStartDoor1Open));
}

TEST(EndToEnd, DoorOneOpenedFromTheStartRoomShowsOpenInTheMouseHoleRoom) {
  const GameRun run = RunReplay("door_from_start_room");
  EXPECT_EQ(run.exitCode, 0);
  // This is the shot of the arrival in the mouse-hole room, and (13, 28) is where the car room's
  // table expects the same patch.
  const RgbPicture* arrived = AfterAnswer(run, "YOU RECOGNISE THIS ROOM");
  ASSERT_NE(arrived, nullptr);
  EXPECT_TRUE(ShowsAt(*arrived, 13, 28, game::Asset::patchMouseHoleDoorOpen));
}

}  // namespace
}  // namespace gametest
