/*
 * Builds the one-line failure report, writes it to standard output and ends the program with the
 * same error number as its exit code.
 */
#include "platform/data_file_errors.h"

#include <cstdio>
#include <string>

#include "platform/program_exit.h"

namespace platform {

std::string_view ErrorText(int errorNumber) {
  switch (errorNumber) {
    case kFileNotFound: return "file not found";
    case kPathNotFound: return "path not found";
    case kAccessDenied: return "access denied";
    case kInvalidData: return "invalid data";
    case kFileTooShort: return "file ends too soon";
    case kOutOfMemory: return "out of memory";
    // A number outside the enum still gets a usable line, because Fail prints the number after
    // this text.
    default: return "error";
  }
}

void Fail(int errorNumber, std::string_view what) {
  std::string line = "gloambeast: ";
  line += Printable(what);
  line += ": ";
  line += ErrorText(errorNumber);
  line += " (error " + std::to_string(errorNumber) + ")\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  EndProgram(errorNumber);
}

}  // namespace platform
