#pragma once
// Runs a program as a child process, with no shell, and tells how it ended.
#include <filesystem>
#include <string>
#include <vector>

namespace gloamtest {

struct Ending {
  bool exited = false;  // false: killed by a signal or hung
  int code = -1;        // the exit code, when it exited
  int signal = 0;       // the signal that killed it, when one did
  std::string out;      // everything it wrote to standard output
  std::string how;      // how it ended, for failure messages
};

struct RunAs {
  bool nobody = false;          // drop root for the user "nobody" before exec
  std::filesystem::path input;  // standard input from this file (none: /dev/null)
  int timeoutSeconds = 60;      // then the child is killed
  int signal = 0;               // sent to the child once it has run signalAfterMs
  int signalAfterMs = 0;
  bool keepStderr = false;      // standard error joins standard output
  long long fileSizeLimit = 0;  // bytes a file may grow to (RLIMIT_FSIZE; SIGXFSZ at its default)
};

// argv[0] is looked up on the PATH when it holds no '/'. Standard error is
// dropped unless kept. An exit code of 127 means the program could not be started.
Ending RunProgram(const std::vector<std::string>& argv, const RunAs& as = {});

}  // namespace gloamtest
