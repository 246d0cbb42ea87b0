/*
 * Puts the game into a chosen state, feeds it mouse input or a ready-made command, and reads back
 * what it drew. SetUp installs a ProbeBackend, which the platform layer then owns while the
 * fixture keeps a plain pointer to it for the screen readers. StartInRoom prepares the screen and
 * the room, and Give runs one turn through the global game state, which SetStory and StoryNow
 * write and read. Mouse builds timed events for tests that go through the pointer instead.
 */
#include "game_harness.h"

#include <memory>
#include <ostream>

#include "backends/desktop/data_folder.h"
#include "fixture_data.h"
#include "game/assets.h"
#include "game/command_loop.h"
#include "game/startup.h"
#include "game/title.h"
#include "gfx/surface.h"
#include "new_game.h"
#include "panel_reader.h"
#include "pictures/picture_files.h"

namespace gametest {
namespace {

constexpr std::uint8_t kTextColour = 15;

// The screen is one row-major array 320 pixels wide, and only colour 15 counts as ink.
std::array<std::string, 5> PanelOf(const platform::Surface& screen) {
  return ReadPanel(
      [&](int x, int y) { return screen[static_cast<std::size_t>(y * 320 + x)] == kTextColour; });
}

game::Asset PictureOf(RoomId room) {
  using enum game::Asset;
  switch (room) {
    case RoomId::JukeboxRoom: return picJukeboxRoom;
    case RoomId::HatchRoom: return picHatchRoom;
    case RoomId::CarRoom: return picCarRoom;
    case RoomId::MouseHoleRoom: return picMouseHoleRoom;
    case RoomId::StartRoom: return picStartRoom;
    case RoomId::ClockRoom: return picClockRoom;
    // Any room not listed above gets the rope room's picture, so a new room needs a case of its
    // own.
    default: return picRopeRoom;
  }
}

}  // namespace

void ProbeBackend::Pause(std::uint16_t ticks) {
  // The callback runs before the pause is recorded, so inside it pauses.size() is the index of the
  // pause now beginning.
  if (onPause) onPause();
  pauses.push_back(ticks);
  ReplayBackend::Pause(ticks);
}

std::uint16_t ProbeBackend::MouseButtons() {
  if (onButtons) onButtons();
  return ReplayBackend::MouseButtons();
}

void ProbeBackend::MessagesShown() {
  // Recorded before the callback, so onShown can already read this answer from shown.back().
  shown.push_back({Clock().Now(), PanelOf(Screen())});
  if (onShown) onShown();
  ReplayBackend::MessagesShown();
}

Mouse& Mouse::Wait(std::uint64_t ms) {
  time_ += ms;
  return *this;
}

// The event carries the time before the advance, and its state lasts until the next event replaces
// it.
Mouse& Mouse::Hold(int x, int y, int buttons, std::uint64_t ms) {
  events_.push_back({time_,
                     {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                      static_cast<std::uint16_t>(buttons)}});
  time_ += ms;
  return *this;
}

// With the default gap of 200, a press at 1000 is released at 1020 and the next event falls at
// 1200. The gap must be at least 20, because the subtraction is unsigned.
Mouse& Mouse::Click(int x, int y, int buttons) {
  Hold(x, y, buttons, 20);
  return Hold(x, y, 0, gap_ - 20);
}

std::array<int, 2> VerbSpot(Verb verb) {
  return {285, verb == Verb::Operate ? 105 : verb == Verb::Take ? 135 : 165};
}

// Objects 1 to 4 stand in the left column at y 10, 30, 50 and 70. Object 5 starts the right column
// at (255, 10).
std::array<int, 2> ObjectSpot(ObjectId object) {
  const int n = static_cast<int>(object);
  return n <= 4 ? std::array{165, 20 * n - 10} : std::array{255, 20 * (n - 4) - 10};
}

Mouse& Mouse::Pick(Verb verb) { return Click(VerbSpot(verb)[0], VerbSpot(verb)[1]); }
Mouse& Mouse::Pick(ObjectId object) { return Click(ObjectSpot(object)[0], ObjectSpot(object)[1]); }

Mouse& Mouse::Command(Verb verb, ObjectId first, ObjectId second) {
  Pick(verb).Pick(first);
  return second == ObjectId::NoObject ? *this : Pick(second);
}

// For a region 2 wide holding 1 2 3 4, column 0 taken 3 times gives 1 1 1 3 3 3.
std::vector<std::uint8_t> ColumnRepeated(const std::vector<std::uint8_t>& region, int width,
                                         int column, int times) {
  std::vector<std::uint8_t> smear;
  for (std::size_t row = 0; row < region.size() / static_cast<std::size_t>(width); ++row)
    smear.insert(smear.end(), static_cast<std::size_t>(times),
                 region[row * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)]);
  return smear;
}

Story StoryNow() {
  const game::GameState& s = game::gameState;
  // Filled by position, so the order must follow the declaration of Story.
  return {s.progress, s.ropeState, s.hasKey, s.hasClock, s.creatureStage, s.hasCoin};
}

// Writes all six fields: one the caller leaves out becomes zero rather than keeping its value. The
// room is not touched.
void SetStory(const Story& story) {
  game::GameState& s = game::gameState;
  s.progress = static_cast<std::uint8_t>(story.progress);
  s.ropeState = static_cast<std::uint8_t>(story.ropeState);
  s.hasKey = static_cast<std::uint8_t>(story.hasKey);
  s.hasClock = static_cast<std::uint8_t>(story.hasClock);
  s.creatureStage = static_cast<std::uint8_t>(story.creatureStage);
  s.hasCoin = static_cast<std::uint8_t>(story.hasCoin);
}

// GoogleTest finds this by name and uses it to print a Story in failure messages.
void PrintTo(const Story& s, std::ostream* os) {
  *os << "{progress " << s.progress << ", ropeState " << s.ropeState << ", hasKey " << s.hasKey
      << ", hasClock " << s.hasClock << ", creatureStage " << s.creatureStage << ", hasCoin "
      << s.hasCoin << "}";
}

void GameTest::SetUp() {
  gloamtest::ResetForNewGame();
  platform::UseDataFolder(fixture::FixtureDir());
  Install();
}

void GameTest::TearDown() {
  gloamtest::ResetForNewGame();
  platform::Uninstall();
  // The fixture does not own the backend, so the pointer is cleared once the backend is
  // uninstalled.
  backend_ = nullptr;
}

ProbeBackend& GameTest::Install(std::vector<platform::ReplayEvent> events) {
  // An event far ahead keeps the replay from running out (a game that
  // polls for ever still ends, after some 10^7 queries).
  events.push_back({10'000'000, {0, 0, 0}});
  auto backend = std::make_unique<ProbeBackend>(std::move(events));
  // The pointer is taken before the move, which leaves the unique_ptr empty.
  backend_ = backend.get();
  platform::Install(std::move(backend));
  return *backend_;
}

// Sets the room directly instead of walking there. The play screen must be loaded before the room
// block, which is drawn on top of it.
void GameTest::StartInRoom(RoomId room, bool afterTitle) {
  game::StartUp();
  if (afterTitle) game::TitleSequence();
  pictures::LoadPicturePalette(game::kPlayScreenFile);
  pictures::LoadPicture(game::kPlayScreenFile);
  gfx::ShowCursor();
  gfx::DrawBlock(0, 0, game::HandleOf(PictureOf(room)));
  game::gameState.room = room;
}

// Fills in what picking with the mouse would have chosen, then runs the turn, which has finished
// when this returns.
void GameTest::Give(Verb verb, ObjectId first, ObjectId second) {
  game::gameState.verb = verb;
  game::gameState.firstObject = first;
  game::gameState.secondObject = second;
  game::DispatchTurn();
}

const platform::Surface& GameTest::Screen() const {
  return static_cast<const platform::ReplayBackend&>(*backend_).Screen();
}

std::uint8_t GameTest::Pixel(int x, int y) const {
  return Screen()[static_cast<std::size_t>(y * 320 + x)];
}

::testing::AssertionResult GameTest::Holds(int x, int y, game::Asset asset) const {
  const fixture::Image block = fixture::BlockOf(asset);
  int wrong = 0, firstX = 0, firstY = 0;
  for (int by = 0; by < block.height; ++by)
    for (int bx = 0; bx < block.width; ++bx) {
      const int sx = x + bx, sy = y + by;
      // Parts beyond the right or bottom edge are not compared: a block 40 wide at x = 300 is
      // checked in its first 20 columns.
      if (sx >= 320 || sy >= 200 || Pixel(sx, sy) == block.At(bx, by)) continue;
      if (sx <= 269 && sy >= 90 && sy <= 190) continue;  // the panel, cleared for each answer
      // Keeps the first mismatch in row order, while the scan goes on to count the rest.
      if (wrong++ == 0) firstX = sx, firstY = sy;
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << x << "," << y << ") does not hold " << game::RowOf(asset).name << ": " << wrong
         << " pixels differ, the first at (" << firstX << "," << firstY << ")";
}

std::vector<std::uint8_t> GameTest::Region(int x1, int y1, int x2, int y2) const {
  std::vector<std::uint8_t> pixels;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) pixels.push_back(Pixel(x, y));
  return pixels;
}

std::array<std::string, 5> GameTest::Panel() const { return PanelOf(Screen()); }

std::string GameTest::TextAt(int x, int y, int cells) const {
  // Points past the right or bottom edge read as blank, which keeps Pixel within the screen array.
  return ReadText(
      [&](int px, int py) { return px < 320 && py < 200 && Pixel(px, py) == kTextColour; }, x, y,
      cells);
}

}  // namespace gametest
