#pragma once
// The start room's question before the game ends: its two answers stand on
// panel lines 3 and 4, and a highlight frames them there.
#include <string_view>

namespace game {

inline constexpr int kContinueLine = 3;
inline constexpr std::string_view kContinueText = "LEFT BUTTON  - CONTINUE";  // two blanks
inline constexpr std::string_view kContinueWord = "CONTINUE";
inline constexpr int kEndLine = 4;
inline constexpr std::string_view kEndText = "RIGHT BUTTON - END";
inline constexpr std::string_view kEndWord = "END";

}  // namespace game
