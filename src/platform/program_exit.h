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

// Ends the program with the given exit code.
[[noreturn]] void EndProgram(int code);

}  // namespace platform
