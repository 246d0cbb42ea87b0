/*
 * Sends utterances to a speech log and to a voice, either of which may be absent. Say drops
 * whatever comes while reading aloud is off, whereas Toggle calls Speak directly, so that turning
 * it off is announced as well as turning it on.
 */
#include "platform/read_aloud.h"

#include <utility>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

ReadAloud::ReadAloud(bool on, const std::optional<std::filesystem::path>& logFile,
                     std::unique_ptr<Voice> voice)
    : on_(on), logFile_(logFile), voice_(std::move(voice)) {
  // Without a log file log_ stays unopened; Speak tests logFile_ before it touches the stream.
  if (!logFile_) return;
  log_.open(*logFile_, std::ios::binary | std::ios::trunc);
  if (!log_) EndProgram(kExitCannotCreate, "cannot create speech log " + logFile_->string());
}

void ReadAloud::Say(const Utterance& utterance, std::uint64_t clockMs) {
  if (on_) Speak(utterance, clockMs);
}

void ReadAloud::Toggle(std::uint64_t clockMs) {
  if (on_) {
    Speak({"QUIET", "quiet"}, clockMs);
    on_ = false;
  } else {
    on_ = true;
    Speak({"READING ALOUD", "reading aloud"}, clockMs);
  }
}

void ReadAloud::Speak(const Utterance& utterance, std::uint64_t clockMs) {
  if (logFile_) {
    // Flushed at once, so that a closed window loses nothing.
    log_ << clockMs << ' ' << utterance.shown << '\n';
    log_.flush();
    // Tested after the flush, since a failed write may show only when the buffer is emptied.
    if (!log_) {
      std::fprintf(stderr, "gloambeast: cannot write speech log %s\n", logFile_->string().c_str());
      throw ProgramExit{kExitCannotWrite};
    }
  }
  if (voice_) voice_->Speak(utterance.spoken, utterance.kind);
}

}  // namespace platform
