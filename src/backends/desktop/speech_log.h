#pragma once
// The --speech-log file: one line per thing read aloud, "<ms> <shown>",
// written at once so that a closed window loses nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "backends/common/output_file.h"
#include "backends/common/read_aloud.h"

namespace platform {

class SpeechLogFile final : public SpeechLog {
 public:
  // The file as an OutputFile: refused when it is one of `kept` (64), or
  // when it cannot be opened (73); emptied when the run starts.
  SpeechLogFile(const std::filesystem::path& file, std::span<const KeptFile> kept,
                std::string_view option = "--speech-log", std::string_view what = "speech log");
  void Start() override { out_.Start(); }
  // A line that cannot be written: one stderr line, ProgramExit{74}.
  void Write(std::uint64_t clockMs, std::string_view shown) override;

 private:
  OutputFile out_;
};

// The log of --speech-log FILE; null without it.
std::unique_ptr<SpeechLog> OpenSpeechLog(const std::optional<std::filesystem::path>& file,
                                         std::span<const KeptFile> kept);
// The same, in the same form, of what the voice gave up: --speech-drops FILE.
std::unique_ptr<SpeechLog> OpenSpeechDrops(const std::optional<std::filesystem::path>& file,
                                           std::span<const KeptFile> kept);

}  // namespace platform
