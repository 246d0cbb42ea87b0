/*
 * Turns each thing read aloud into one line of text and hands it to an OutputFile, which does the
 * opening, refusing and writing. Both Open functions make the same class, and the caller owns the
 * result.
 */
#include "backends/desktop/speech_log.h"

#include <string>

namespace platform {

SpeechLogFile::SpeechLogFile(const std::filesystem::path& file, std::span<const KeptFile> kept,
                             std::string_view option, std::string_view what)
    : out_(file, option, what, kept) {}

void SpeechLogFile::Write(std::uint64_t clockMs, std::string_view shown) {
  // Clock 1500 with "Hello" gives "1500 Hello" and a newline, passed on in one call.
  std::string line = std::to_string(clockMs);
  line += ' ';
  line += shown;
  line += '\n';
  out_.WriteLine(line);
}

std::unique_ptr<SpeechLog> OpenSpeechLog(const std::optional<std::filesystem::path>& file,
                                         std::span<const KeptFile> kept) {
  return file ? std::make_unique<SpeechLogFile>(*file, kept) : nullptr;
}

std::unique_ptr<SpeechLog> OpenSpeechDrops(const std::optional<std::filesystem::path>& file,
                                           std::span<const KeptFile> kept) {
  return file ? std::make_unique<SpeechLogFile>(*file, kept, "--speech-drops", "speech drops file")
              : nullptr;
}

}  // namespace platform
