#include "platform/replay/recorder.h"

#include <cstdio>

#include "platform/program_exit.h"
#include "platform/screenshots.h"

namespace platform {

Recorder::Recorder(const std::filesystem::path& file)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
  if (!out_) {
    std::fprintf(stderr, "gloambeast: cannot create recording %s\n", file.string().c_str());
    throw ProgramExit{kExitCannotCreate};
  }
}

void Recorder::Observe(std::uint64_t clockMs, const MouseState& real) {
  if (lastWritten_ == real) return;
  out_ << clockMs << ' ' << real.x << ' ' << real.y << ' ' << real.buttons << '\n';
  out_.flush();
  if (!out_) {
    std::fprintf(stderr, "gloambeast: cannot write recording %s\n", file_.string().c_str());
    throw ProgramExit{kExitCannotWrite};
  }
  lastWritten_ = real;
}

}  // namespace platform
