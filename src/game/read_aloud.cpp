/*
 * Turns what the screen shows into utterances that pair the shown text with its spoken form in the
 * run's language. Answers, picks, the title and the play screen go through Say, which drops a text
 * that comes out empty. Object labels are first worked out from gameState, so the voice follows
 * the room and what has been taken, hung back or thrown.
 */
#include "game/read_aloud.h"

#include <string>
#include <vector>

#include "game/label_texts.h"
#include "game/spoken_text.h"
#include "game/translations.h"
#include "platform/platform.h"

namespace game {
namespace {

using enum ObjectId;

// The title's lettering is part of its drawing.
constexpr std::string_view kTitleText = "GLOAMBEAST";

std::string_view Label(std::string_view list, int row) {
  for (const LabelText& label : LabelTexts()) {
    // The first entry with this list and row wins; a pair not in the table gives an empty text,
    // which SayObject treats as nothing to say.
    if (label.list == list && label.row == row) return label.text;
  }
  return {};
}

std::string_view ListOf(RoomId room) {
  switch (room) {
    case RoomId::JukeboxRoom: return "jukeboxRoom";
    case RoomId::HatchRoom: return "hatchRoom";
    case RoomId::CarRoom: return "carRoom";
    case RoomId::MouseHoleRoom: return "mouseHoleRoom";
    case RoomId::StartRoom: return "startRoom";
    case RoomId::ClockRoom: return "clockRoom";
    case RoomId::RopeRoom: return "ropeRoom";
    case RoomId::NoRoom: break;
  }
  return {};
}

using Kind = platform::Utterance::Kind;

void Say(std::span<const std::string_view> lines, Kind kind = Kind::Text) {
  const std::string shown = ShownText(lines);
  // Silence is decided on the shown text, before any spoken form is built.
  if (shown.empty()) return;
  platform::Say(platform::Utterance{shown, SpokenText(lines, LanguageCode()), kind});
}

void SayOne(std::string_view text, Kind kind = Kind::Text) {
  // The span points at this function's own parameter, so it must not outlive the call.
  Say(std::span<const std::string_view>(&text, 1), kind);
}

}  // namespace

void SayLines(std::span<const std::string_view> lines) { Say(lines); }

void SayAnswer(const std::array<MessageLine, kMessageLines>& panel) {
  std::array<std::string_view, kMessageLines> lines;
  for (int k = 0; k < kMessageLines; ++k) lines[k] = panel[k].Text();
  Say(lines);
}

std::string_view VerbWord(Verb verb) {
  switch (verb) {
    case Verb::Operate: return Translated("spoken", NC_("spoken", "OPERATE"));
    case Verb::Take: return Translated("spoken", NC_("spoken", "TAKE"));
    case Verb::Use: return Translated("spoken", NC_("spoken", "USE"));
    case Verb::NoVerb: break;
  }
  return {};
}

void SayVerb(Verb verb) {
  if (verb != Verb::NoVerb) SayOne(VerbWord(verb), Kind::Pick);
}

platform::Utterance NameOf(std::string_view text) {
  const std::span<const std::string_view> lines(&text, 1);
  if (text.empty()) return {};
  return platform::Utterance{ShownText(lines), SpokenText(lines, LanguageCode()), Kind::Text};
}

// The labels that travel leave their rows empty, and after the throw the
// clock's label stands in the bad guy's row; the clock that comes back
// after the throw brings an empty band with it.
std::string_view ShownLabel(ObjectId object) {
  const GameState& s = gameState;
  // The throw sets hasCoin to 1; the jukebox later clears it but sets creatureStage to 3 in the
  // same action. Testing both keeps this true afterwards: coin 1 with stage 2, then coin 0 with
  // stage 3.
  const bool clockThrown = s.hasCoin == 1 || s.creatureStage == 3;
  const std::string_view clock = Label("clockRoom", 1);
  switch (object) {
    case ClockItem: return clockThrown ? std::string_view{} : clock;
    case KeyItem: return Label("ropeRoom", 2);
    case RopeItem: return Label("ropeRoom", 3);
    case CoinItem: return Label("coin", 1);
    case NoObject: return {};
    default: break;
  }
  // The hotspot's enum value serves as its row in the label table, so the two numberings must stay
  // in step.
  const int row = static_cast<int>(object);
  switch (s.room) {
    case RoomId::RopeRoom:
      // Only ropeState 1, the rope in the pocket, empties row 3. Hung up (0) or lying on the board
      // (2), the rope has its label in the list.
      if ((row == 2 && s.hasKey == 1) || (row == 3 && s.ropeState == 1)) return {};
      break;
    case RoomId::ClockRoom:
      if (row == 1 && (s.hasClock == 1 || clockThrown)) return {};
      break;
    case RoomId::MouseHoleRoom:
      if (row == 1 && clockThrown) return clock;
      break;
    default: break;
  }
  return Label(ListOf(s.room), row);
}

void SayObject(ObjectId object) {
  const std::string_view label = ShownLabel(object);
  if (!label.empty()) SayOne(Translated("label", label), Kind::Pick);
}

void SayTitle() { SayOne(kTitleText); }

void OfferToggleWords() {
  const auto words = [](std::string_view english) {
    // SpokenWords gets the translated word, not the English one.
    const std::string_view shown = Translated("spoken", english);
    return platform::Utterance{std::string(shown), SpokenWords(shown), Kind::Text};
  };
  platform::SetToggleWords({words(NC_("spoken", "READING ALOUD")), words(NC_("spoken", "QUIET"))});
}

void SayPlayScreen() {
  std::vector<std::string_view> lines;
  for (const ScreenText& text : ScreenTexts()) {
    // Lines keep the order of ScreenTexts, so that table has to list this lettering from the top
    // down.
    if (text.picture == "playScreen") lines.push_back(Translated("lettering", text.text));
  }
  Say(lines);
}

}  // namespace game
