#pragma once
// The start room's question before the game ends: its two answers stand on
// panel lines 3 and 4, and a highlight frames them there. The text builder
// reads these names where SetLine takes them.
#include <string_view>

namespace game {

inline constexpr int kQuestionLine = 1;
inline constexpr std::string_view kQuestionText = "DO YOU REALLY WANT TO END";
inline constexpr int kContinueLine = 3;
inline constexpr std::string_view kContinueText = "LEFT BUTTON  - CONTINUE";  // two blanks
inline constexpr int kEndLine = 4;
inline constexpr std::string_view kEndText = "RIGHT BUTTON - END";

}  // namespace game
