#include "platform/program_exit.h"

#include <cstdio>
#include <string>

namespace platform {

void EndProgram(int code, std::string_view problem) {
  if (!problem.empty()) {
    std::string line = "gloambeast: ";
    line += problem;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  throw ProgramExit{code};
}

}  // namespace platform
