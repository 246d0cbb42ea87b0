/*
 * Finds and opens the game's data files in a folder, with a language's own copy preferred over the
 * shared one. Open takes its path from PathOf, accepts only regular files and passes the
 * descriptor to a FileReader, which owns it from then on. Failures come back as DOS error numbers,
 * with 0 for success, and not as exceptions from the file calls.
 */
#include "backends/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/data_file_errors.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

// The DOS numbers for a failed open: a missing file is "file not found"
// unless its directory is missing too.
int OpenErrorNumber(int error, const std::filesystem::path& path) {
  switch (error) {
    case ENOENT: {
      // A bare file name has an empty parent, which stands for the current directory.
      std::filesystem::path parent = path.parent_path();
      if (parent.empty()) parent = ".";
      std::error_code ignored;
      return std::filesystem::is_directory(parent, ignored) ? kFileNotFound : kPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;  // a link that leads round in a circle
    default: return kAccessDenied;
  }
}

class FileReader final : public DataReader {
 public:
  explicit FileReader(int fd) : fd_(fd) {}
  ~FileReader() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // One read may return fewer bytes than asked for, so it repeats until the span is full. If the
  // file ends first the result is kFileTooShort, with the bytes already read left in the span.
  int Read(std::span<std::uint8_t> bytes) override {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd_, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) {
        EndIfStopped();
        continue;
      }
      if (got < 0) return kAccessDenied;
      if (got == 0) return kFileTooShort;
      done += static_cast<std::size_t>(got);
    }
    return 0;
  }

  int Skip(std::uint32_t count) override {
    // Seeking past the end of a regular file succeeds, so a skip that goes too far shows only at
    // the next Read.
    return ::lseek(fd_, static_cast<off_t>(count), SEEK_CUR) < 0 ? kAccessDenied : 0;
  }

  int Close() override {
    const int fd = fd_;
    // Cleared before closing, so the destructor does not close the same number again, which could
    // by then belong to another file.
    fd_ = -1;
    return ::close(fd) != 0 ? kAccessDenied : 0;
  }

 private:
  int fd_;
};

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DataFolder::PathOf(std::string_view language, std::string_view name) const {
  if (!language.empty()) {
    std::error_code error;
    std::filesystem::path own = folder_ / language / name;
    // The error code form does not throw; a copy that cannot be checked counts as absent, and the
    // shared path is used.
    if (std::filesystem::exists(own, error)) return own;
  }
  if (folder_.empty()) return std::filesystem::path(name);
  return folder_ / name;
}

OpenedData DataFolder::Open(std::string_view language, std::string_view name) {
  const std::filesystem::path path = PathOf(language, name);
  // Opened without waiting, so that a pipe or a device in the file's place
  // is refused at once instead of waiting for a writer that never comes.
  int fd = -1;
  do {
    EndIfStopped();
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {nullptr, OpenErrorNumber(errno, path)};
  // Takes ownership before the checks below, so their early returns close the descriptor.
  auto reader = std::make_unique<FileReader>(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {nullptr, kAccessDenied};
  // Waiting was turned off only for the opening and the file check; the other flags are kept as
  // they were.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return {nullptr, kAccessDenied};
  return {std::move(reader), 0};
}

void UseDataFolder(const std::filesystem::path& folder) {
  InstallDataSource(std::make_unique<DataFolder>(folder));
}

}  // namespace platform
