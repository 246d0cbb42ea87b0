#pragma once
// What the game reads aloud, for children who cannot read yet: every answer
// as the panel shows it, the verb or object just picked, and the lettering
// of the title, the play screen and the end. Each is handed to the platform
// at the moment it appears; whether and how it sounds is the platform's.
#include <array>
#include <span>
#include <string_view>

#include "game/game_state.h"
#include "platform/platform.h"

namespace game {

// Lines as the screen shows them, top first.
void SayLines(std::span<const std::string_view> lines);
void SayAnswer(const std::array<MessageLine, kMessageLines>& panel);
void SayVerb(Verb verb);
// The label the list or the pocket shows for the object; an empty row says
// nothing.
void SayObject(ObjectId object);
void SayTitle();
// Hands the platform the words for turning reading aloud on and off, in
// this run's language.
void OfferToggleWords();
void SayPlayScreen();

// The label shown for the object as the game stands ("" for an empty row).
std::string_view ShownLabel(ObjectId object);
// The verb's word as its button means it: "OPERATE", "TAKE", "USE".
std::string_view VerbWord(Verb verb);
// One word or label to read aloud as a name; an empty text is silent.
platform::Utterance NameOf(std::string_view text);

}  // namespace game
