#include "pictures/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"
#include "platform/stop_signals.h"

namespace pictures {
namespace {

// The DOS numbers for a failed open: a missing file is "file not found"
// unless its directory is missing too.
int OpenErrorNumber(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOENT: {
      std::filesystem::path parent = path.parent_path();
      if (parent.empty()) parent = ".";
      std::error_code ignored;
      return std::filesystem::is_directory(parent, ignored) ? platform::kFileNotFound
                                                            : platform::kPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return platform::kPathNotFound;  // a link that leads round in a circle
    default: return platform::kAccessDenied;
  }
}

}  // namespace

DataFile::DataFile(std::string_view fileName) : name_(fileName) {
  const std::filesystem::path path = DataPath(fileName);
  // Opened without waiting, so that a pipe or a device in the file's place
  // is refused at once instead of waiting for a writer that never comes.
  do {
    platform::EndIfStopped();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) FailWith(OpenErrorNumber(errno, path), "cannot open");
  struct stat status {};
  if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode))
    FailWith(platform::kAccessDenied, "cannot open");
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0)
    FailWith(platform::kAccessDenied, "cannot open");
}

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

void DataFile::Read(std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd_, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) {
      platform::EndIfStopped();
      continue;
    }
    if (got < 0) FailWith(platform::kAccessDenied, "cannot read");
    if (got == 0) FailWith(platform::kFileTooShort, "cannot read");
    done += static_cast<std::size_t>(got);
  }
}

long DataFile::Position() {
  const off_t position = ::lseek(fd_, 0, SEEK_CUR);
  if (position < 0) FailWith(platform::kAccessDenied, "cannot seek in");
  return static_cast<long>(position);
}

void DataFile::Seek(long position) {
  if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0)
    FailWith(platform::kAccessDenied, "cannot seek in");
}

void DataFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) FailWith(platform::kAccessDenied, "cannot close");
}

void DataFile::FailWith(int errorNumber, std::string_view action) const {
  std::string what(action);
  what += ' ';
  what += name_;
  platform::Fail(errorNumber, what);
}

}  // namespace pictures
