#pragma once
// Small text files for tests: written whole and read back whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "exit_code.h"
#include "temp_dir.h"

namespace gloamtest {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace gloamtest
