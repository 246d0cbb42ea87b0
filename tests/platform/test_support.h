#pragma once
// Helpers of the platform tests: a fresh directory per test, small files,
// and the exit code a run ends with.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "exit_code.h"
#include "temp_dir.h"

namespace platform_test {

using gloamtest::ExitCodeOf;
using gloamtest::TempDir;

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace platform_test
