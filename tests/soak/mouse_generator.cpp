#include "mouse_generator.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace soak {
namespace {

using Point = std::array<int, 2>;

// The way to the GLOAMBEAST, as pick lists: 0 Operate, 1 Take, 2 Use, then
// objects 1-4 for the hotspot rows, 5-8 for the inventory slots.
struct Step {
  int verb, first, second;
};
// clang-format off
constexpr Step kWay[] = {
    {0, 2, 0}, {0, 2, 0},             // start room: open door 2, go to the rope room
    {2, 3, 1}, {1, 2, 0}, {0, 4, 0},  // lay the rope down, take the key, back
    {2, 6, 3}, {0, 3, 0},             // unlock door 3, into the hatch room
    {0, 2, 0}, {0, 2, 0},             // open the clock room's door, go in
    {1, 1, 0}, {0, 4, 0},             // take the clock, back
    {2, 5, 1}, {0, 3, 0}, {0, 3, 0},  // smash the hatch, kick the door, the glimpse
    {0, 4, 0}, {0, 2, 0},             // back, into the clock room
    {2, 5, 2}, {0, 4, 0},             // kick the clock back, back
    {0, 1, 0}, {0, 3, 0},             // through the hatch, the car room to the mouse hole
    {0, 2, 0}, {0, 2, 0}, {0, 2, 0},  // fix the door, open it, go through
    {0, 3, 0}, {0, 2, 0}, {1, 1, 0}, {0, 4, 0}, {0, 4, 0},  // fetch the clock again
    {0, 1, 0}, {2, 5, 1}, {0, 2, 0},  // to the mouse hole, throw it for the coin, back
    {0, 3, 0}, {0, 3, 0},             // the hatch room, the jukebox room
    {2, 8, 1}, {1, 2, 0},             // the coin into the jukebox, take the GLOAMBEAST
};
// clang-format on

class Builder {
 public:
  explicit Builder(std::uint64_t seed) : random_(seed) {}

  std::vector<platform::ReplayEvent> Take() { return std::move(events_); }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // Some presses last one query, some a long while; some gaps are shorter
  // than an animation (and are lost in it), some far longer.
  std::uint64_t HoldMs() {
    switch (Uniform(0, 3)) {
      case 0: return static_cast<std::uint64_t>(Uniform(1, 3));
      case 1: return static_cast<std::uint64_t>(Uniform(4, 120));
      case 2: return static_cast<std::uint64_t>(Uniform(120, 600));
      default: return static_cast<std::uint64_t>(Uniform(600, 4000));
    }
  }
  std::uint64_t GapMs() {
    switch (Uniform(0, 3)) {
      case 0: return static_cast<std::uint64_t>(Uniform(0, 5));
      case 1: return static_cast<std::uint64_t>(Uniform(5, 400));
      case 2: return static_cast<std::uint64_t>(Uniform(400, 3000));
      default: return static_cast<std::uint64_t>(Uniform(3000, 9000));
    }
  }
  int Buttons() {
    // Left alone most often; right (the quit answer), both, middle, all.
    static constexpr int kMasks[] = {1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
    return kMasks[Uniform(0, std::size(kMasks) - 1)];
  }

  Point Anywhere() { return {Uniform(0, 319), Uniform(0, 199)}; }
  // Somewhere a pick counts, or just beside it.
  Point Verb(int verb) {
    if (careful) return {285, 105 + 30 * verb};
    return {Uniform(269, 301), Uniform(89 + 30 * verb, 121 + 30 * verb)};
  }
  Point Object(int object) {
    const int row = (object - 1) % 4;
    const Point exact = object <= 4 ? Point{165, 20 * row + 10} : Point{255, 20 * row + 10};
    if (careful || Chance(0.8)) return exact;
    return object <= 4 ? Point{Uniform(119, 211), Uniform(20 * row - 1, 20 * row + 20)}
                       : Point{Uniform(209, 301), Uniform(20 * row - 1, 20 * row + 20)};
  }

  void Set(Point p, int buttons) {
    p[0] = std::clamp(p[0], 0, 319);
    p[1] = std::clamp(p[1], 0, 199);
    events_.push_back({time_,
                       {static_cast<std::uint16_t>(p[0]), static_cast<std::uint16_t>(p[1]),
                        static_cast<std::uint16_t>(buttons)}});
  }
  void Wait(std::uint64_t ms) { time_ += ms; }

  bool careful = false;  // every pick exact, left button, ample time

  void Click(Point p, int buttons, std::uint64_t hold, std::uint64_t gap) {
    Set(p, buttons);
    Wait(hold);
    Set(p, 0);
    Wait(gap);
  }
  // A press that wanders while held, then lets go somewhere else.
  void Drag(Point from, int buttons) {
    Set(from, buttons);
    for (int moves = Uniform(1, 12); moves > 0; --moves) {
      Wait(static_cast<std::uint64_t>(Uniform(1, 400)));
      from = {from[0] + Uniform(-60, 60), from[1] + Uniform(-40, 40)};
      Set(from, Chance(0.2) ? Buttons() : buttons);
    }
    Wait(HoldMs());
    Set(from, 0);
    Wait(GapMs());
  }
  // The pointer moving with no button held.
  void Hover() {
    for (int moves = Uniform(1, 6); moves > 0; --moves) {
      Set(Anywhere(), 0);
      Wait(static_cast<std::uint64_t>(Uniform(1, 200)));
    }
  }

  void StrayGesture() {
    switch (Uniform(0, 5)) {
      case 0: Drag(Anywhere(), Buttons()); break;
      case 1: Hover(); break;
      case 2:
        Set(Anywhere(), Buttons());
        Wait(static_cast<std::uint64_t>(Uniform(5000, 40000)));
        Set(Anywhere(), 0);
        Wait(GapMs());
        break;  // a button held through whole animations
      default: Click(Anywhere(), Buttons(), HoldMs(), GapMs()); break;
    }
  }

  // A deliberate pick: left button (mostly), a short press, time for the
  // command's animations to finish.
  void Pick(Point p) {
    if (careful) return Click(p, 1, 60, 9000);
    const int buttons = Chance(0.9) ? 1 : Buttons();
    Click(p, buttons, static_cast<std::uint64_t>(Uniform(20, 150)),
          Chance(0.85) ? static_cast<std::uint64_t>(Uniform(6000, 9000)) : GapMs());
  }
  void Command(int verb, int first, int second) {
    Pick(Verb(verb));
    Pick(Object(first));
    if (verb == 2) Pick(Object(second));
  }
  void RandomCommand() {
    const int verb = Uniform(0, 2);
    Command(verb, Uniform(1, 8), Uniform(1, 8));
  }

  // Past the title and the play screen.
  void Begin() {
    Wait(static_cast<std::uint64_t>(Uniform(0, 12000)));
    for (int clicks = Uniform(1, 3); clicks > 0; --clicks) Pick(Anywhere());
  }

 private:
  std::mt19937_64 random_;
  std::uint64_t time_ = 0;
  std::vector<platform::ReplayEvent> events_;
};

}  // namespace

GeneratedGame GenerateGame(std::uint64_t seed) {
  Builder b(seed);
  GeneratedGame game;
  game.style = static_cast<Style>(b.Uniform(0, 2));
  switch (game.style) {
    case Style::Chaos:
      for (int n = b.Uniform(50, 400); n > 0; --n) b.StrayGesture();
      break;
    case Style::Commands:
      b.Begin();
      for (int n = b.Uniform(20, 200); n > 0; --n) {
        if (b.Chance(0.15)) b.StrayGesture();
        b.RandomCommand();
      }
      break;
    case Style::Guided: {
      b.Begin();
      b.careful = b.Chance(0.3);
      const double noise = b.careful ? 0.0 : 0.1;
      for (const Step& step : kWay) {
        while (b.Chance(noise)) b.Chance(0.5) ? b.RandomCommand() : b.StrayGesture();
        b.Command(step.verb, step.first, step.second);
      }
      // The closing prompt: a press held until the end.
      b.Wait(30000);
      b.Set(b.Anywhere(), b.Buttons());
      b.Wait(1000);
      b.Set(b.Anywhere(), 0);
      break;
    }
  }
  game.events = b.Take();
  return game;
}

const char* StyleName(Style style) {
  switch (style) {
    case Style::Chaos: return "chaos";
    case Style::Commands: return "commands";
    default: return "guided";
  }
}

}  // namespace soak
