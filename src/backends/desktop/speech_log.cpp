#include "backends/desktop/speech_log.h"

#include <cstdio>
#include <utility>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

SpeechLogFile::SpeechLogFile(std::filesystem::path file) : file_(std::move(file)) {
  out_.open(file_, std::ios::binary | std::ios::trunc);
  if (!out_) EndProgram(kExitCannotCreate, "cannot create speech log " + file_.string());
}

void SpeechLogFile::Write(std::uint64_t clockMs, std::string_view shown) {
  out_ << clockMs << ' ' << shown << '\n';
  out_.flush();
  if (!out_) EndProgram(kExitCannotWrite, "cannot write speech log " + file_.string());
}

std::unique_ptr<SpeechLog> OpenSpeechLog(const std::optional<std::filesystem::path>& file) {
  return file ? std::make_unique<SpeechLogFile>(*file) : nullptr;
}

}  // namespace platform
