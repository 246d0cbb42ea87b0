#pragma once
// A speech log read back: "<clock ms> <text>" a line.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace window {

struct SpokenLine {
  std::uint64_t ms = 0;
  std::string text;
};

inline std::vector<SpokenLine> SpokenLines(const std::filesystem::path& log) {
  std::vector<SpokenLine> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    const auto space = line.find(' ');
    if (space == std::string::npos) continue;  // a line still being written
    lines.push_back({std::stoull(line.substr(0, space)), line.substr(space + 1)});
  }
  return lines;
}

// The texts of a speech log, without their times.
inline std::vector<std::string> Texts(const std::filesystem::path& log) {
  std::vector<std::string> texts;
  for (SpokenLine& line : SpokenLines(log)) texts.push_back(std::move(line.text));
  return texts;
}

}  // namespace window
