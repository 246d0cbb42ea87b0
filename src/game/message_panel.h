#pragma once
// The answer panel below the room picture. Handlers set lines and end with
// ShowMessages; they never draw text into the panel themselves.
#include <string_view>

namespace game {

// line 1..5 := text (truncated to 40 characters).
void SetLine(int line, std::string_view text);

// Draws the five lines ("NO WAY" when line 1 is empty) and empties them.
void ShowMessages();

}  // namespace game
