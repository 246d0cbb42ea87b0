#include "backends/desktop/png_file.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The name a picture is written under before it takes its own: beside it,
// so the rename stays on one file system, hidden, and this process's own.
std::filesystem::path TemporaryName(const std::filesystem::path& file) {
  return file.parent_path() /
         ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".part");
}

// The process a temporary name of ours belongs to: ".<name>.<pid>.part" (a
// picture) or ".gloambeast-<pid>" (a folder's trial file); 0 for any other.
pid_t OwnerOf(std::string_view name) {
  std::string_view digits;
  if (name.starts_with(".gloambeast-") && name.find('.', 1) == std::string_view::npos) {
    digits = name.substr(12);
  } else if (name.starts_with('.') && name.ends_with(".part")) {
    name.remove_suffix(5);
    const std::size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return 0;
    digits = name.substr(dot + 1);
  }
  pid_t pid = 0;
  const char* end = digits.data() + digits.size();
  if (digits.empty() || std::from_chars(digits.data(), end, pid).ptr != end || pid <= 0) return 0;
  return pid;
}

// Removes the temporary file unless it has become the picture.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  void Kept() { kept_ = true; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void CannotWrite(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("cannot write " + file.string() + ": " + reason);
}

}  // namespace

void WritePngRgb(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> rgb) {
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::runtime_error("picture of the wrong size for " + file.string());
  }
  TemporaryFile temporary(TemporaryName(file));
  const int fd =
      ::open(temporary.Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) CannotWrite(file, std::strerror(errno));
  std::unique_ptr<std::FILE, CloseFile> out(::fdopen(fd, "wb"));
  if (!out) {
    ::close(fd);
    CannotWrite(file, std::strerror(errno));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  errno = 0;
  const int ok = png_image_write_to_stdio(&image, out.get(), 0, rgb.data(), width * 3, nullptr);
  if (!ok) {
    // The system's reason when the file refused a write (a full disk, a size
    // limit), else the library's.
    const int error = errno;
    const std::string reason =
        std::ferror(out.get()) != 0 && error != 0 ? std::strerror(error) : image.message;
    png_image_free(&image);
    CannotWrite(file, reason);
  }
  // The picture takes its name only once every byte of it is written.
  const bool flushed = std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
  const int flushError = errno;
  if (std::fclose(out.release()) != 0 || !flushed) {
    CannotWrite(file, std::strerror(flushed ? errno : flushError));
  }
  if (::rename(temporary.Path().c_str(), file.c_str()) != 0) {
    CannotWrite(file, std::strerror(errno));
  }
  temporary.Kept();
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const pid_t owner = OwnerOf(entry.path().filename().string());
    if (owner == 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to know
    std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace platform
