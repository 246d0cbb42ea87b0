/*
 * Appends a line to the recording whenever the observed mouse state differs from the last one
 * written, and ends the program when the file cannot be created or written.
 */
#include "platform/replay/recorder.h"

#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

Recorder::Recorder(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) {
    EndProgram(kExitCannotCreate, "cannot create recording " + file.string());
  }
}

void Recorder::Observe(std::uint64_t clockMs, const MouseState& real) {
  // An empty lastWritten_ equals no state, so the first call writes a line even for 0/0/0.
  if (lastWritten_ == real) return;
  out_ << clockMs << ' ' << real.x << ' ' << real.y << ' ' << real.buttons << '\n';
  out_.flush();
  if (!out_) {
    EndProgram(kExitCannotWrite, "cannot write recording " + file_.string());
  }
  lastWritten_ = real;
}

}  // namespace platform
