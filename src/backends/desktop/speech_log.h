#pragma once
// The --speech-log file: one line per thing read aloud, "<ms> <shown>",
// flushed at once so that a closed window loses nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>

#include "backends/common/read_aloud.h"

namespace platform {

class SpeechLogFile final : public SpeechLog {
 public:
  // A file that cannot be created: one stderr line, ProgramExit{73}.
  explicit SpeechLogFile(std::filesystem::path file);
  // A line that cannot be written: one stderr line, ProgramExit{74}.
  void Write(std::uint64_t clockMs, std::string_view shown) override;

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

// The log of --speech-log FILE; null without it.
std::unique_ptr<SpeechLog> OpenSpeechLog(const std::optional<std::filesystem::path>& file);

}  // namespace platform
