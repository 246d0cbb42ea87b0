#pragma once
// Exit codes of the run itself, apart from the game's own (0 for an ending or
// a closed window, the error number of a data file that fails).
namespace platform {

inline constexpr int kExitNoWindow = 1;           // no window could be opened
inline constexpr int kExitUsage = 64;             // a bad command line
inline constexpr int kExitMalformedReplay = 65;   // a replay file with a bad line
inline constexpr int kExitUnreadableReplay = 66;  // a replay file that cannot be read
inline constexpr int kExitInternalError = 70;     // a failure nothing else names
inline constexpr int kExitCannotCreate = 73;      // a recording or screenshot directory
inline constexpr int kExitCannotWrite = 74;       // a recording line or a screenshot
inline constexpr int kExitReplayRanOut = 124;     // the replay ended before the game

}  // namespace platform
