#pragma once
// The art sources' text files, line by line, with "file:line: " for messages.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace art {

template <typename LineFunction>
void ForEachLine(const std::filesystem::path& file, LineFunction&& onLine) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open");
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    onLine(file.string() + ":" + std::to_string(number) + ": ", line);
  }
}

}  // namespace art
