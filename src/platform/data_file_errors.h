#pragma once
// The failures of the data files: their error numbers (the DOS numbers the
// data files' readers have always reported, and the exit code they end with)
// and the one-line report that names them.
#include <string_view>

namespace platform {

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

}  // namespace platform
