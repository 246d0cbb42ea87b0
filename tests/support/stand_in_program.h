#pragma once
// A small shell script standing in for a program the game runs, written
// into a test's folder and made executable, and what tells whether such a
// program is still there.
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gloamtest {

inline std::filesystem::path StandInProgram(const std::filesystem::path& folder,
                                            const std::string& name, const std::string& body) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / name;
  {
    std::ofstream out(file);
    out << "#!/bin/sh\n" << body << "\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  ::chmod(file.c_str(), 0755);
  return file;
}

// Whether the process is still there, running or not yet reaped (asked
// without reaping it).
inline bool ProcessThere(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }

// The process id a stand-in wrote into the file (echo $$ > FILE before its
// exec); -1 while there is none.
inline pid_t PidIn(const std::filesystem::path& file) {
  std::ifstream in(file);
  pid_t pid = -1;
  in >> pid;
  return pid;
}

}  // namespace gloamtest
