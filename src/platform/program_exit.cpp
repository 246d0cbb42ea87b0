#include "platform/program_exit.h"

#include <cstdio>
#include <string>

namespace platform {

void Warn(std::string_view problem) {
  std::string line = "gloambeast: ";
  line += problem;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void EndProgram(int code, std::string_view problem) {
  if (!problem.empty()) Warn(problem);
  throw ProgramExit{code};
}

}  // namespace platform
