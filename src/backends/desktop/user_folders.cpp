/*
 * Works out where a player's files belong from a UserEnvironment, which UserEnvironmentNow fills
 * once so that the other functions need not look at the process's variables. PicturesFolder opens
 * no file itself: its caller passes in the text of the user folders list, whose place UserDirsFile
 * gives. ReadSmallFile stands apart and is the one function here that touches the disk.
 */
#include "backends/desktop/user_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // Set but empty counts as unset, so callers have one case to test.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string WithoutTrailingSlashes(const std::filesystem::path& path) {
  // "/home/u/./" becomes "/home/u", which lets two spellings of one folder compare equal; "/"
  // itself stays.
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// A folder as the desktop names it: absolute, or "$HOME/..." under the home.
std::optional<std::filesystem::path> Folder(std::string_view value,
                                            const std::optional<std::string>& home) {
  std::filesystem::path folder{std::string(value)};
  if (value.starts_with("$HOME")) {
    std::string_view rest = value.substr(5);
    // "$HOMEWORK" leaves "WORK", which does not begin with a slash, so it is refused rather than
    // read as a folder under the home.
    if (!home || (!rest.empty() && rest.front() != '/')) return std::nullopt;
    while (rest.starts_with('/')) rest.remove_prefix(1);
    // The leading slashes had to go first: joining a path with an absolute one drops the left
    // side, and the home would be lost.
    folder = std::filesystem::path(*home) / std::string(rest);
  }
  if (!folder.is_absolute()) return std::nullopt;
  // "$HOME/" arrives here as the home with a slash at its end, hence the comparison without
  // trailing slashes.
  if (home && WithoutTrailingSlashes(folder) == WithoutTrailingSlashes(*home)) return std::nullopt;
  return folder;
}

// The value of XDG_PICTURES_DIR="..." in the text, quotes removed.
std::optional<std::string> PicturesLine(std::string_view text) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::optional<std::string> found;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; the text is then emptied, which ends the loop.
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    // The length test keeps a lone quote from passing as both the opening and the closing one. A
    // malformed line is skipped and leaves an earlier good value in place.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
    found = std::string(line.substr(1, line.size() - 2));  // the last one counts
  }
  return found;
}

}  // namespace

UserEnvironment UserEnvironmentNow() {
  return UserEnvironment{Variable("HOME"), Variable("XDG_CONFIG_HOME"),
                         Variable("XDG_PICTURES_DIR"), Variable("XDG_STATE_HOME")};
}

std::optional<std::filesystem::path> StateFolder(const UserEnvironment& env) {
  // A relative value is passed over as if it were unset, and the home is tried next.
  if (env.stateHome && std::filesystem::path(*env.stateHome).is_absolute()) {
    return std::filesystem::path(*env.stateHome);
  }
  if (env.home && std::filesystem::path(*env.home).is_absolute()) {
    return std::filesystem::path(*env.home) / ".local" / "state";
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> ConfigFolder(const UserEnvironment& env) {
  if (env.configHome && std::filesystem::path(*env.configHome).is_absolute()) {
    return std::filesystem::path(*env.configHome);
  }
  if (env.home && std::filesystem::path(*env.home).is_absolute()) {
    return std::filesystem::path(*env.home) / ".config";
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> UserDirsFile(const UserEnvironment& env) {
  const auto config = ConfigFolder(env);
  if (!config) return std::nullopt;
  return *config / "user-dirs.dirs";
}

std::optional<std::filesystem::path> PicturesFolder(const UserEnvironment& env,
                                                    std::string_view userDirsText) {
  // A value Folder refuses does not end the search; the next source is tried.
  if (env.picturesFolder) {
    if (auto folder = Folder(*env.picturesFolder, env.home)) return folder;
  }
  if (const auto line = PicturesLine(userDirsText)) {
    if (auto folder = Folder(*line, env.home)) return folder;
  }
  if (env.home && std::filesystem::path(*env.home).is_absolute()) {
    return std::filesystem::path(*env.home) / "Pictures";
  }
  return std::nullopt;
}

std::string WhyNoHome(const UserEnvironment& env) {
  if (!env.home) return "HOME is not set";
  // Whether the path is absolute is not tested here: call this only once the home has proved
  // unusable.
  return "HOME is not an absolute path: " + *env.home;
}

SmallFile ReadSmallFile(const std::filesystem::path& file) {
  constexpr std::size_t kLimit = 64 * 1024;  // a settings or folders file is a few lines
  SmallFile result;
  const auto failed = [&result](const std::string& why) {
    result.error = why;
    return result;
  };
  // Not waiting for a pipe in the file's place.
  int fd = -1;
  do {
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // Only a name that does not exist counts as missing; a refused permission, for one, is an
    // error.
    if (errno == ENOENT) {
      result.missing = true;
      return result;
    }
    return failed(std::string("cannot be read: ") + std::strerror(errno));
  }
  // Closes the descriptor on every return from here on.
  const struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // name is replaced meanwhile. Directories and pipes can be opened this way and are turned away
  // below.
  if (::fstat(fd, &status) != 0)
    return failed(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return failed("is not a file");
  // One byte more than the limit: 65536 bytes still pass, while a 65537th shows that the file is
  // too large without reading the rest.
  std::string text(kLimit + 1, '\0');
  std::size_t got = 0;
  // A read may return less than asked for, so it goes on until the end of the file or a full
  // buffer.
  while (got < text.size()) {
    const ssize_t done = ::read(fd, text.data() + got, text.size() - got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return failed(std::string("cannot be read: ") + std::strerror(errno));
    if (done == 0) break;
    got += static_cast<std::size_t>(done);
  }
  if (got > kLimit) return failed("is too large (over 64 KiB)");
  text.resize(got);
  result.text = std::move(text);
  return result;
}

}  // namespace platform
