#include "backends/common/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

bool SameFile(const struct stat& a, const std::filesystem::path& other) {
  struct stat b {};
  return ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& file, std::string_view option,
                       std::string_view what, std::span<const KeptFile> kept)
    : file_(file), what_(what) {
  // Not emptied on opening: it may turn out to be a file the run needs, or
  // the run may fail before it starts. Not waiting either, for a pipe that
  // nobody reads.
  do {
    EndIfStopped();
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd_ < 0 && errno == EINTR);
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
    EndProgram(kExitCannotCreate,
               "cannot create " + what_ + " " + file.string() + ": " + std::strerror(errno));
  }
  for (const KeptFile& keep : kept) {
    if (SameFile(status, keep.path)) {
      EndProgram(kExitUsage, std::string(option) + " " + file.string() + " is " + keep.what +
                                 ", which it would overwrite");
    }
  }
  regular_ = S_ISREG(status.st_mode);
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    EndProgram(kExitCannotCreate,
               "cannot create " + what_ + " " + file.string() + ": " + std::strerror(errno));
  }
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::Start() {
  if (started_) return;
  started_ = true;
  if (regular_ && ::ftruncate(fd_, 0) != 0) {
    EndProgram(kExitCannotCreate,
               "cannot empty " + what_ + " " + file_.string() + ": " + std::strerror(errno));
  }
}

void OutputFile::WriteLine(std::string_view line) {
  Start();
  const std::size_t size = line.size();
  while (!line.empty()) {
    const ssize_t done = ::write(fd_, line.data(), line.size());
    // A signal does not cut the line short: the run ends after it.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      const int error = done < 0 ? errno : ENOSPC;
      // Cut back to the last whole line, so that what is there stays whole.
      const bool torn = regular_ && ::ftruncate(fd_, static_cast<off_t>(whole_)) != 0;
      EndProgram(kExitCannotWrite, "cannot write " + what_ + " " + file_.string() + ": " +
                                       std::strerror(error) +
                                       (torn ? " (its last line is cut short)" : ""));
    }
    line.remove_prefix(static_cast<std::size_t>(done));
  }
  whole_ += size;
}

}  // namespace platform
