// The picture files as built, against the rules the game's drawing imposes
// on them: black where the game clears or slides, rings that match where a
// patch lands (no seams), flat sky and ground where the title's child walks.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "art_files.h"
#include "game/asset_table.h"

namespace arttest {
namespace {

struct Rect {
  int x1, y1, x2, y2;  // inclusive
  bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// A part of a named picture or block, in its own coordinates (inclusive).
struct Part {
  std::string of;
  std::optional<Rect> rect;  // none: the whole of it

  Part() = default;
  Part(std::string name) : of(std::move(name)) {}
  Part(std::string name, Rect r) : of(std::move(name)), rect(r) {}
};

enum class Kind {
  Flat,      // every pixel of a (but the holes) is one colour
  Same,      // a and b hold the same pixels
  SameRing,  // a's and b's outlines hold the same pixels
};

struct Check {
  int number;
  std::string what;
  Kind kind;
  Part a, b;                // b: Same and SameRing; for Flat, a 1-pixel part giving the colour
  int colour = -1;          // Flat: this colour, unless b gives it
  std::vector<Rect> holes;  // Flat: left out, in a's coordinates
};

Area Resolve(const ArtFiles& files, const Part& part) {
  Area area = files.Whole(part.of);
  if (part.rect) {
    const Rect& r = *part.rect;
    if (r.x1 < 0 || r.y1 < 0 || r.x2 >= area.width || r.y2 >= area.height)
      throw std::runtime_error("a part outside " + part.of);
    area.x += r.x1, area.y += r.y1;
    area.width = r.x2 - r.x1 + 1, area.height = r.y2 - r.y1 + 1;
  }
  return area;
}

std::string Where(const ArtFiles& files, const Area& area, int i, int j) {
  const Area whole = files.Whole(area.name);
  std::ostringstream out;
  out << area.name << " (" << area.x - whole.x + i << "," << area.y - whole.y + j << ") is colour "
      << area.At(i, j);
  return out.str();
}

// The first pixel that breaks the check, described; none when it holds.
std::optional<std::string> FirstFault(const ArtFiles& files, const Check& check) {
  const Area a = Resolve(files, check.a);
  if (check.kind == Kind::Flat) {
    const int colour = check.colour >= 0 ? check.colour : Resolve(files, check.b).At(0, 0);
    for (int j = 0; j < a.height; ++j)
      for (int i = 0; i < a.width; ++i) {
        bool hole = false;
        for (const Rect& r : check.holes) hole = hole || r.Holds(i, j);
        if (!hole && a.At(i, j) != colour)
          return Where(files, a, i, j) + ", not " + std::to_string(colour);
      }
    return std::nullopt;
  }
  const Area b = Resolve(files, check.b);
  if (a.width != b.width || a.height != b.height)
    return a.name + " and " + b.name + " differ in size";
  for (int j = 0; j < a.height; ++j)
    for (int i = 0; i < a.width; ++i) {
      const bool onRing = i == 0 || j == 0 || i == a.width - 1 || j == a.height - 1;
      if (check.kind == Kind::SameRing && !onRing) continue;
      if (a.At(i, j) != b.At(i, j)) return Where(files, a, i, j) + ", but " + Where(files, b, i, j);
    }
  return std::nullopt;
}

Check Flat(int n, std::string what, Part a, int colour, std::vector<Rect> holes = {}) {
  return {n, std::move(what), Kind::Flat, std::move(a), {}, colour, std::move(holes)};
}
Check FlatAs(int n, std::string what, Part a, Part colourOf, std::vector<Rect> holes = {}) {
  return {n, std::move(what), Kind::Flat, std::move(a), std::move(colourOf), -1, std::move(holes)};
}
Check Same(int n, std::string what, Part a, Part b) {
  return {n, std::move(what), Kind::Same, a, b, -1, {}};
}
Check Ring(int n, std::string what, Part a, Part b) {
  return {n, std::move(what), Kind::SameRing, a, b, -1, {}};
}

const std::vector<std::string> kRooms = {"picStartRoom",  "picRopeRoom", "picHatchRoom",
                                         "picClockRoom",  "picCarRoom",  "picMouseHoleRoom",
                                         "picJukeboxRoom"};

std::vector<Check> AllChecks() {
  const Rect walker{21, 120, 45, 145};
  std::vector<Check> c;
  // The play screen: what the game erases or slides over is black.
  for (int y : {90, 120, 150, 180})
    c.push_back(Flat(4, "verb frame row", {"playscr.pi1", Rect{270, y, 300, y}}, 0));
  for (int x : {270, 300})
    c.push_back(Flat(4, "verb frame column", {"playscr.pi1", Rect{x, 90, x, 180}}, 0));
  c.push_back(Flat(5, "empty pockets", {"playscr.pi1", Rect{210, 0, 300, 80}}, 0));
  c.push_back(Flat(6, "where the coin label enters", {"playscr.pi1", Rect{301, 60, 319, 80}}, 0));
  // Every room: the black bottom row and column 210, the plain list.
  for (const std::string& room : kRooms) {
    c.push_back(Flat(7, "bottom row", {room, Rect{0, 90, 210, 90}}, 0));
    c.push_back(Flat(8, "column 210", {room, Rect{210, 0, 210, 90}}, 0));
    c.push_back(Flat(9, "list outside the label boxes", {room, Rect{120, 0, 210, 90}}, 0,
                     {{2, 2, 88, 18}, {2, 22, 88, 38}, {2, 42, 88, 58}, {2, 62, 88, 78}}));
  }
  c.push_back(Flat(10, "column 0", {"picStartRoom", Rect{0, 0, 0, 89}}, 0));
  c.push_back(Flat(11, "outside the label box", {"labelCoin"}, 0, {{2, 2, 88, 18}}));
  c.push_back(Same(11, "left column shared", {"labelCoin", Rect{0, 0, 0, 20}},
                   {"picMouseHoleRoom", Rect{210, 70, 210, 90}}));
  c.push_back(Flat(12, "left column", {"patchFinaleInventory", Rect{0, 0, 0, 80}}, 0));
  c.push_back(Same(12, "left column shared", {"patchFinaleInventory", Rect{0, 0, 0, 80}},
                   {"picCarRoom", Rect{210, 0, 210, 80}}));
  // The landing's doors.
  c.push_back(Ring(13, "door 1", {"patchStartDoor1Open"}, {"picStartRoom", Rect{7, 34, 22, 86}}));
  c.push_back(Ring(14, "door 2", {"patchStartDoor2Open"}, {"picStartRoom", Rect{97, 34, 112, 86}}));
  c.push_back(Ring(15, "door 3", {"patchStartDoor3Open"}, {"picStartRoom", Rect{50, 34, 74, 74}}));
  // The rope room's hook, shifted one row when the rope is hung back.
  c.push_back(Same(16, "rows 27 and 28", {"picRopeRoom", Rect{87, 27, 108, 27}},
                   {"picRopeRoom", Rect{87, 28, 108, 28}}));
  c.push_back(Same(16, "rows 59 and 60", {"picRopeRoom", Rect{87, 59, 108, 59}},
                   {"picRopeRoom", Rect{87, 60, 108, 60}}));
  for (int x : {87, 108})
    c.push_back(FlatAs(17, "hook column", {"picRopeRoom", Rect{x, 27, x, 60}},
                       {"picRopeRoom", Rect{x, 27, x, 27}}));
  c.push_back(Ring(18, "empty hook", {"patchHookEmpty"}, {"picRopeRoom", Rect{87, 28, 108, 60}}));
  // The board and the key.
  for (const Rect& r : {Rect{0, 0, 81, 0}, Rect{0, 25, 81, 25}, Rect{0, 26, 81, 26},
                        Rect{0, 0, 0, 26}, Rect{81, 0, 81, 26}})
    c.push_back(Same(19, "board edge", {"patchBoardRopeDown", r}, {"patchBoardKeyNoRope", r}));
  c.push_back(Same(20, "key square", {"patchBoardRopeDown", Rect{8, 14, 18, 24}},
                   {"patchBoardKeyNoRope", Rect{8, 14, 18, 24}}));
  c.push_back(
      Ring(21, "key taken", {"patchKeyTaken"}, {"patchBoardRopeDown", Rect{8, 14, 18, 24}}));
  c.push_back(
      Ring(22, "bare board", {"patchBoardBare"}, {"patchBoardKeyNoRope", Rect{0, 1, 81, 24}}));
  c.push_back(
      Same(23, "cut from the room", {"patchRopeHung"}, {"picRopeRoom", Rect{87, 27, 108, 59}}));
  c.push_back(Same(23, "cut from the room", {"patchBoardKeyNoRope"},
                   {"picRopeRoom", Rect{18, 62, 103, 88}}));
  c.push_back(
      Same(23, "cut from the room", {"patchKeyTaken"}, {"picRopeRoom", Rect{80, 75, 90, 85}}));
  // The hatch room.
  c.push_back(
      Ring(24, "tall door ajar", {"patchHatchDoorAjar"}, {"picHatchRoom", Rect{93, 27, 115, 84}}));
  c.push_back(
      Ring(24, "tall door open", {"patchHatchDoorOpen"}, {"picHatchRoom", Rect{93, 27, 115, 84}}));
  c.push_back(
      Ring(25, "hatch smashed", {"patchHatchSmashed"}, {"picHatchRoom", Rect{20, 59, 41, 79}}));
  c.push_back(Ring(26, "side door kicked", {"patchSideDoorKicked"},
                   {"picHatchRoom", Rect{46, 26, 71, 74}}));
  // The clock room.
  c.push_back(Ring(27, "corner without the clock", {"patchClockTaken"}, {"patchClockBack"}));
  c.push_back(
      Ring(27, "corner with the clock", {"patchClockBack"}, {"picClockRoom", Rect{2, 2, 65, 88}}));
  c.push_back(
      Same(27, "cut from the room", {"patchClockBack"}, {"picClockRoom", Rect{2, 2, 65, 88}}));
  // The mouse-hole room.
  c.push_back(
      Ring(28, "door mended", {"patchDoorFixed"}, {"picMouseHoleRoom", Rect{6, 28, 37, 83}}));
  c.push_back(Ring(29, "mended door open", {"patchMouseHoleDoorOpen"},
                   {"patchDoorFixed", Rect{7, 0, 26, 55}}));
  c.push_back(
      Ring(30, "bad guy gone", {"patchBadGuyGone"}, {"picMouseHoleRoom", Rect{47, 38, 72, 87}}));
  // The jukebox room.
  for (const char* frame : {"jukeboxFrame1", "jukeboxFrame2", "jukeboxFrame3", "jukeboxFrame4"})
    c.push_back(Ring(31, "jukebox playing", {frame}, {"picJukeboxRoom", Rect{38, 38, 64, 74}}));
  c.push_back(Ring(32, "pose A", {"patchCreatureA"}, {"patchCreatureAbsent"}));
  c.push_back(Ring(32, "pose B", {"patchCreatureB"}, {"patchCreatureAbsent"}));
  c.push_back(Same(32, "cut from the room", {"patchCreatureAbsent"},
                   {"picJukeboxRoom", Rect{52, 40, 75, 73}}));
  // Night, day and the five who come out.
  c.push_back(Flat(33, "row 90", {"SCREEN18.dat", Rect{0, 90, 240, 90}}, 0));
  c.push_back(Flat(33, "row 180", {"SCREEN18.dat", Rect{0, 180, 240, 180}}, 0));
  c.push_back(Flat(33, "column 120", {"SCREEN18.dat", Rect{120, 90, 120, 180}}, 0));
  c.push_back(Ring(34, "reaction A", {"reactionA"}, {"picDay", Rect{5, 30, 25, 53}}));
  c.push_back(Ring(35, "reaction B", {"reactionB"}, {"picDay", Rect{66, 32, 87, 52}}));
  c.push_back(Ring(36, "reaction C", {"reactionC"}, {"picDay", Rect{94, 21, 111, 39}}));
  c.push_back(
      Ring(37, "reaction D, first place", {"reactionD"}, {"picDay", Rect{93, 40, 112, 55}}));
  c.push_back(
      Ring(37, "reaction D, second place", {"reactionD"}, {"picDay", Rect{40, 47, 59, 62}}));
  // The title's walk.
  for (int y = 120; y <= 160; ++y)
    c.push_back(FlatAs(38, "walk row", {"gbtitles.pi1", Rect{20, y, 319, y}},
                       {"gbtitles.pi1", Rect{20, y, 20, y}},
                       {{walker.x1 - 20, walker.y1 - y, walker.x2 - 20, walker.y2 - y}}));
  const Part sky{"gbtitles.pi1", Rect{20, 146, 20, 146}};
  c.push_back(FlatAs(39, "sky of the walk", {"gbtitles.pi1", Rect{20, 120, 319, 146}}, sky,
                     {{1, 0, 25, 25}}));
  c.push_back(FlatAs(39, "sky of the climb", {"gbtitles.pi1", Rect{250, 70, 275, 119}}, sky));
  c.push_back(FlatAs(40, "sky of any climb", {"gbtitles.pi1", Rect{21, 70, 249, 119}}, sky));
  return c;
}

void PrintTo(const Check& check, std::ostream* out) {
  *out << "check " << check.number << " (" << check.a.of << ", " << check.what << ")";
}

// Every check holds for the English files and for each language's, drawn
// with its words: a word too wide for its label box, or lettering outside
// its place, breaks the black around it.
class BriefCheck : public testing::TestWithParam<std::tuple<Check, std::string>> {};

TEST_P(BriefCheck, Holds) {
  const auto& [check, language] = GetParam();
  const auto fault = FirstFault(Files(language), check);
  EXPECT_FALSE(fault) << "check " << check.number << " (" << check.a.of << ", " << check.what
                      << "): " << *fault;
}

std::string CheckName(const testing::TestParamInfo<BriefCheck::ParamType>& info) {
  const auto& [check, language] = info.param;
  std::string name = "Check" + std::to_string(check.number) + "_" + check.a.of + "_" + check.what +
                     "_" + std::to_string(info.index) + (language.empty() ? "" : "_" + language);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

std::vector<std::string> EnglishAndEachLanguage() {
  std::vector<std::string> languages = {""};
  for (const std::string& code : PictureLanguages()) languages.push_back(code);
  return languages;
}

INSTANTIATE_TEST_SUITE_P(ArtBrief, BriefCheck,
                         testing::Combine(testing::ValuesIn(AllChecks()),
                                          testing::ValuesIn(EnglishAndEachLanguage())),
                         CheckName);

// Check 1: every rectangle fits its sheet, and the sheet its read buffer.
TEST(ArtFiles, SheetHeadersHoldTheirRectangles) {
  for (std::size_t s = 0; s < 4; ++s) {
    const SheetHeader& header = Files().headers[s];
    for (const game::AssetRow& row : game::kAssetTable) {
      if (static_cast<std::size_t>(row.source) != s) continue;
      EXPECT_LT(row.x2, header.width) << game::kSheetFiles[s] << " is too narrow for " << row.name;
      EXPECT_LT(row.y2, header.height) << game::kSheetFiles[s] << " is too low for " << row.name;
    }
    EXPECT_LE((header.width - header.width % 16 + 16) * header.height, 64000)
        << game::kSheetFiles[s];
  }
}

// Checks 2 and 3: black and white where the game needs them, and the title's
// lower half keeps its colours under the play-screen palette.
TEST(ArtFiles, PalettesAgreeWhereTheGameMixesThem) {
  const ArtFiles& files = Files();
  EXPECT_EQ(files.play.palette[0], 0x000);
  EXPECT_EQ(files.play.palette[15], 0x777);
  std::set<int> used;
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 320; ++x) used.insert(files.title.picture.At(x, y));
  for (int index : used)
    EXPECT_EQ(files.title.palette[static_cast<std::size_t>(index)] & 0x777,
              files.play.palette[static_cast<std::size_t>(index)] & 0x777)
        << "colour " << index << " of the title's lower half";
}

}  // namespace
}  // namespace arttest
