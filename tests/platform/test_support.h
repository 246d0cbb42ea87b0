#pragma once
// Helpers of the platform tests: a fresh directory per test, small files,
// and the exit code a run ends with.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "pictures/temp_dir.h"
#include "platform/program_exit.h"

namespace platform_test {

// One test's directory, shared with the picture tests.
using gloamtest::TempDir;

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The code of the ProgramExit the call ends with; -1 when it returns.
inline int ExitCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

}  // namespace platform_test
