#pragma once
// What the player can choose at each of the game's waits, for play without a
// pointer: the areas the game's own tests of the mouse accept, the button a
// press there holds and the name read aloud when the highlight comes to it.
// The game offers them to the platform as it starts to wait and withdraws
// them when it goes on; a choice comes back as a mouse press.
#include <vector>

#include "platform/platform.h"

namespace game {

enum class Choice {
  Begin,       // the title and the play screen: a press anywhere
  Verb,        // the three verb buttons
  Object,      // the four rows of the list and the pockets that hold something
  QuitAnswer,  // the quit question's two answers: left goes on, right ends
  End,         // an ending's last press
};

// The targets of a wait, as the game stands now, in the order a highlight
// steps through them.
std::vector<platform::Target> TargetsOf(Choice choice);

// Hands TargetsOf(choice) to the platform.
void Offer(Choice choice);
// The game is busy: nothing to choose.
void OfferNothing();

}  // namespace game
