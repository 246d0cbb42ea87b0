#pragma once
// Runs the game in-process on the replay backend with the fixture pictures,
// and looks at what it shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "backends/headless/replay_backend.h"
#include "exit_code.h"
#include "game/asset_table.h"
#include "game/game_state.h"

namespace gametest {

using gloamtest::ExitCodeOf;

using game::ObjectId;
using game::RoomId;
using game::Verb;

// What the panel showed, and when on the game clock.
struct Shown {
  std::uint64_t ms = 0;
  std::array<std::string, 5> lines;
};

// The replay backend, also noting every pause, click and answer, and
// letting a test look at the screen as a pause or a button query begins.
class ProbeBackend : public platform::ReplayBackend {
 public:
  using ReplayBackend::ReplayBackend;
  void Pause(std::uint16_t ticks) override;
  std::uint16_t MouseButtons() override;
  void Click() override { ++clicks; }
  void MessagesShown() override;
  void Offer(std::span<const platform::Target> targets) override {
    offers.emplace_back(targets.begin(), targets.end());
  }

  std::vector<std::uint16_t> pauses;
  std::vector<std::vector<platform::Target>> offers;  // what the game offered, in turn
  int clicks = 0;
  std::vector<Shown> shown;
  // Called as a pause or a button query begins, and once an answer is shown.
  std::function<void()> onPause, onButtons, onShown;
};

// The mouse over game time, click by click.
class Mouse {
 public:
  explicit Mouse(std::uint64_t gapMs = 200) : gap_(gapMs) {}
  Mouse& Wait(std::uint64_t ms);
  Mouse& Click(int x, int y, int buttons = 1);  // press, release after 20 ms, then the gap
  Mouse& Hold(int x, int y, int buttons, std::uint64_t ms);  // a state kept for ms
  Mouse& Pick(Verb verb);
  Mouse& Pick(ObjectId object);
  Mouse& Command(Verb verb, ObjectId first, ObjectId second = ObjectId::NoObject);
  std::vector<platform::ReplayEvent> Events() const { return events_; }

 private:
  std::uint64_t time_ = 0, gap_;
  std::vector<platform::ReplayEvent> events_;
};

// Where a click picks each verb and object.
std::array<int, 2> VerbSpot(Verb verb);
std::array<int, 2> ObjectSpot(ObjectId object);

// Each row of a region `width` pixels wide reduced to its pixel in
// `column`, repeated `times`: what a moving block leaves behind it.
std::vector<std::uint8_t> ColumnRepeated(const std::vector<std::uint8_t>& region, int width,
                                         int column, int times);

// The story fields of GameState.
struct Story {
  int progress = 0, ropeState = 0, hasKey = 0, hasClock = 0, creatureStage = 0, hasCoin = 0;
  bool operator==(const Story&) const = default;
};
Story StoryNow();
void SetStory(const Story& story);
void PrintTo(const Story& story, std::ostream* os);

// A fresh game per test: state, blocks and graphics as at program start, the
// fixture pictures as data.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the backend; with no events the mouse never runs out.
  ProbeBackend& Install(std::vector<platform::ReplayEvent> events = {});
  // Start-up done (and the title, whose blocks the winning sequence uses),
  // the play screen shown and the room drawn into it, as a player arriving
  // there sees it. The title takes some 10.5 s of game time.
  void StartInRoom(RoomId room, bool afterTitle = false);
  // The command as the command loop hands it to the room's handler.
  void Give(Verb verb, ObjectId first, ObjectId second = ObjectId::NoObject);
  ProbeBackend& Backend() { return *backend_; }
  const platform::Surface& Screen() const;
  std::uint8_t Pixel(int x, int y) const;
  // The screen rectangle at (x, y) holds the asset's fixture pixels, but for
  // what the message panel covers.
  ::testing::AssertionResult Holds(int x, int y, game::Asset asset) const;
  std::vector<std::uint8_t> Region(int x1, int y1, int x2, int y2) const;
  std::array<std::string, 5> Panel() const;
  // The text drawn at (x, y) as DrawText places it, up to `cells` characters.
  std::string TextAt(int x, int y, int cells = 40) const;

 private:
  ProbeBackend* backend_ = nullptr;
};

}  // namespace gametest
