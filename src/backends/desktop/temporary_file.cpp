/*
 * Names, cleans up and recognises the hidden files that hold output until it is complete.
 * TemporaryName puts the process id into the name, and RemoveStaleTemporaries reads it back
 * through OwnerOf to tell whether the writer still runs, so the two must agree on the format.
 */
#include "backends/desktop/temporary_file.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

// The process a temporary name of ours belongs to; 0 for any other name.
pid_t OwnerOf(std::string_view name) {
  std::string_view digits;
  if (name.starts_with(".gloambeast-") && name.find('.', 1) == std::string_view::npos) {
    digits = name.substr(12);
  } else if (name.starts_with('.') && name.ends_with(".part")) {
    // ".settings.4321.part" loses its 5-character ending, and what follows the last dot is 4321.
    // ".4321.part" has no file name before the number, so it is not ours.
    name.remove_suffix(5);
    const std::size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return 0;
    digits = name.substr(dot + 1);
  }
  pid_t pid = 0;
  const char* end = digits.data() + digits.size();
  // A number too large for pid_t leaves pid at 0 and is refused here too.
  if (digits.empty() || std::from_chars(digits.data(), end, pid).ptr != end || pid <= 0) return 0;
  return pid;
}

}  // namespace

std::filesystem::path TemporaryName(const std::filesystem::path& file) {
  return file.parent_path() /
         ("." + file.filename().string() + "." + std::to_string(::getpid()) + ".part");
}

TemporaryFile::~TemporaryFile() {
  if (!kept_) ::unlink(path_.c_str());
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const pid_t owner = OwnerOf(entry.path().filename().string());
    if (owner == 0 || owner == ::getpid()) continue;
    // Signal 0 delivers nothing and only asks whether the process exists.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to know
    std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace platform
