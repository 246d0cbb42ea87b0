#include "game/targets.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/quit_question.h"
#include "game/read_aloud.h"
#include "game/screen_layout.h"
#include "game/translations.h"
#include "gfx/surface.h"
#include "gfx/text.h"

namespace game {
namespace {

using enum ObjectId;
using platform::Target;

std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

Target Anywhere() {
  return Target{0, 0, I16(gfx::kScreenWidth - 1), I16(gfx::kScreenHeight - 1), 1, {}};
}

// The verb's click area: inside its frame, and from the frame's top row for
// Take and Use, whose top rows are the frames of the verb above.
Target VerbTarget(Verb verb) {
  const Frame f = VerbFrame(verb);
  const int top = verb == Verb::Operate ? f.y1 + 1 : f.y1;
  return Target{I16(f.x1 + 1), I16(top), I16(f.x2 - 1), I16(f.y2 - 1), 1, NameOf(VerbWord(verb))};
}

// A row of the list, x 121-209; a pocket, x 210-299, leaves out the row it
// shares with the pocket above.
Target ObjectTarget(ObjectId object) {
  const bool pocket = object > Hotspot4;
  const int row =
      pocket ? static_cast<int>(object) - static_cast<int>(Hotspot4) : static_cast<int>(object);
  const int top = ObjectRowTop(row) + (pocket && row > 1 ? 1 : 0);
  const int left = pocket ? kInventoryLeft : kListLeft + 1;
  const int right = pocket ? kInventoryRight - 1 : kListRight - 1;
  const std::string_view label = ShownLabel(object);
  return Target{I16(left),  I16(top),
                I16(right), I16(ObjectRowTop(row) + kObjectRowHeight - 1),
                1,          NameOf(label.empty() ? label : Translated("label", label))};
}

bool Carried(ObjectId object) {
  switch (object) {
    case ClockItem: return gameState.hasClock == 1;
    case KeyItem: return gameState.hasKey == 1;
    case RopeItem: return gameState.ropeState == 1;
    case CoinItem: return gameState.hasCoin == 1;
    default: return true;
  }
}

// The word an answer's line ends with, after its dash: what the child hears.
std::string_view AnswerWord(std::string_view line) {
  const std::size_t dash = line.rfind("- ");
  return dash == std::string_view::npos ? line : line.substr(dash + 2);
}

// An answer of the quit question as the panel shows it in this run's
// language: room for the rings round the letters (each 8 wide, rows y - 4 to
// y + 3 of the line).
Target AnswerTarget(int line, std::string_view shown, std::uint16_t buttons) {
  constexpr int kMargin = 3;  // the highlight's rings
  const int y = kFirstMessageY + (line - 1) * kMessageLineHeight;
  const int width = 8 * static_cast<int>(gfx::CharacterCount(shown));
  return Target{I16(kMessageX + 1 - kMargin),
                I16(y - 4 - kMargin),
                I16(kMessageX + width + kMargin),
                I16(y + 3 + kMargin),
                buttons,
                NameOf(AnswerWord(shown))};
}

void AddQuitAnswers(std::vector<Target>& targets) {
  // The question is translated whole, as the panel shows it.
  std::string english(kQuestionText);
  for (int line = kQuestionLine + 1; line <= kEndLine; ++line) {
    english += '\n';
    if (line == kContinueLine) english += kContinueText;
    if (line == kEndLine) english += kEndText;
  }
  const std::vector<std::string_view> shown = TranslatedLines("", english);
  const auto at = [&](int line) {
    const auto k = static_cast<std::size_t>(line - 1);
    return k < shown.size() ? shown[k] : std::string_view{};
  };
  targets.push_back(AnswerTarget(kContinueLine, at(kContinueLine), 1));
  targets.push_back(AnswerTarget(kEndLine, at(kEndLine), 2));
}

}  // namespace

std::vector<Target> TargetsOf(Choice choice) {
  std::vector<Target> targets;
  switch (choice) {
    case Choice::Begin:
    case Choice::End: targets.push_back(Anywhere()); break;
    case Choice::Verb:
      for (const Verb verb : {Verb::Operate, Verb::Take, Verb::Use}) {
        targets.push_back(VerbTarget(verb));
      }
      break;
    case Choice::Object:
      for (const ObjectId object :
           {Hotspot1, Hotspot2, Hotspot3, Hotspot4, ClockItem, KeyItem, RopeItem, CoinItem}) {
        if (Carried(object)) targets.push_back(ObjectTarget(object));
      }
      break;
    case Choice::QuitAnswer: AddQuitAnswers(targets); break;
  }
  return targets;
}

void Offer(Choice choice) {
  const std::vector<Target> targets = TargetsOf(choice);
  platform::Offer(targets);
}

void OfferNothing() { platform::Offer({}); }

}  // namespace game
