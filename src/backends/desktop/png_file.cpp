/*
 * Encodes raw RGB pixels with libpng into a temporary file, then renames that file to the wanted
 * name. Each failure on the way is thrown with the target's name and a reason. The order matters:
 * encode, flush, close, rename, and only then Kept.
 */
#include "backends/desktop/png_file.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "backends/desktop/temporary_file.h"

namespace platform {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void CannotWrite(const std::filesystem::path& file, const std::string& reason) {
  throw std::runtime_error("cannot write " + file.string() + ": " + reason);
}

}  // namespace

void WritePngRgb(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> rgb) {
  // The sides are checked first so that the casts cannot turn a negative into a huge size, and the
  // product is taken in size_t rather than int. A 320 by 200 picture needs 192000 bytes.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::runtime_error("picture of the wrong size for " + file.string());
  }
  TemporaryFile temporary(TemporaryName(file));
  const int fd =
      ::open(temporary.Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) CannotWrite(file, std::strerror(errno));
  std::unique_ptr<std::FILE, CloseFile> out(::fdopen(fd, "wb"));
  // A failed fdopen does not take over the descriptor, so it has to be closed by hand.
  if (!out) {
    ::close(fd);
    CannotWrite(file, std::strerror(errno));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // Cleared so that an old error is not mistaken for the reason of a failed write.
  errno = 0;
  // The rows are packed, so one row is width * 3 bytes.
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
  // Saved because fclose may change errno.
  const int flushError = errno;
  // The close comes first in the condition so that it happens even after a failed flush; release
  // keeps the owner from closing again.
  if (std::fclose(out.release()) != 0 || !flushed) {
    CannotWrite(file, std::strerror(flushed ? errno : flushError));
  }
  if (::rename(temporary.Path().c_str(), file.c_str()) != 0) {
    CannotWrite(file, std::strerror(errno));
  }
  temporary.Kept();
}

}  // namespace platform
