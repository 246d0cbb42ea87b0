#pragma once
// Runs the real program as a child process and tells how it ended.
#include <string>
#include <vector>

namespace baddata {

struct Ending {
  bool exited = false;  // false: killed by a signal or hung
  int code = -1;        // the exit code, when it exited
  std::string out;      // everything it wrote to standard output
  std::string how;      // how it ended, for failure messages
};

struct RunAs {
  bool nobody = false;  // drop root for the user "nobody" before exec
};

// Waits at most timeoutSeconds, then kills the child.
Ending RunProgram(const std::vector<std::string>& argv, RunAs as = {}, int timeoutSeconds = 60);

}  // namespace baddata
