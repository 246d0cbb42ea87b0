#pragma once
// How the program ends: every ending, every fatal failure and a closed window
// throw ProgramExit, which main() catches, so that every buffer is released
// and the display is restored on the way out.
#include <string_view>

namespace platform {

struct ProgramExit {
  int code;
};

// Error numbers of the one-line failure report (the DOS numbers the data
// files' readers have always reported).
enum ErrorNumber : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kInvalidData = 13,
  kFileTooShort = 100,
  kOutOfMemory = 203,
};

// Writes "gloambeast: <what>: <reason> (error N)" to standard output and ends
// the program with exit code N.
[[noreturn]] void Fail(int errorNumber, std::string_view what);

// The reason text for an error number ("file not found", ...).
std::string_view ErrorText(int errorNumber);

// Exit codes of the run itself, apart from the game's own.
inline constexpr int kExitUsage = 64;             // a bad command line
inline constexpr int kExitMalformedReplay = 65;   // a replay file with a bad line
inline constexpr int kExitUnreadableReplay = 66;  // a replay file that cannot be read
inline constexpr int kExitCannotCreate = 73;      // a recording or screenshot directory
inline constexpr int kExitCannotWrite = 74;       // a recording line or a screenshot
inline constexpr int kExitReplayRanOut = 124;     // the replay ended before the game

// Ends the program with the given exit code.
[[noreturn]] void EndProgram(int code);

}  // namespace platform
