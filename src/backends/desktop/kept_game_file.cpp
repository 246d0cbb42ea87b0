/*
 * Keeps a running game on disk as replay text and reads it back for a later run. LoadKeptGame
 * turns the file into events, while KeptGameFile opens it in Start, appends through Write and
 * deletes it in GameFinished. Start empties the file, so an earlier game has to be loaded before
 * it. A descriptor of -1 means nothing is being kept, and Write then does nothing.
 */
#include "backends/desktop/kept_game_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "platform/program_exit.h"

namespace platform {
namespace {

// Days of play are a few megabytes; past this the file is not our game.
constexpr std::uintmax_t kMostBytes = std::uintmax_t{64} << 20;

void SayDropped(const std::filesystem::path& file, const std::string& why) {
  Warn("the kept game " + file.string() + " is dropped, a new one starts: " + why);
}

}  // namespace

std::optional<std::filesystem::path> KeptGamePath(const UserEnvironment& env) {
  const auto state = StateFolder(env);
  if (!state) return std::nullopt;
  return *state / "gloambeast" / "game.replay";
}

ReplayEvents LoadKeptGame(const std::filesystem::path& file) {
  std::error_code error;
  const bool there = std::filesystem::exists(file, error);
  // Absence without an error is the ordinary first run, so it gets no warning.
  if (!there && !error) return {};
  // The size is not asked for after a failed check, because that call would overwrite the error
  // reported below.
  const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
  if (error) {
    SayDropped(file, error.message());
    return {};
  }
  // A file of exactly 67108864 bytes is still accepted.
  if (size > kMostBytes) {
    SayDropped(file, std::to_string(size) + " bytes, more than " + std::to_string(kMostBytes));
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    SayDropped(file, "it cannot be read");
    return {};
  }
  ReplayParse parse = ParseReplay(text);
  if (parse.errorLine != 0) {
    SayDropped(file, "line " + std::to_string(parse.errorLine) + ": " + parse.error);
    return {};
  }
  return std::move(parse.events);
}

KeptGameFile::KeptGameFile(std::filesystem::path file) : file_(std::move(file)) {}

void KeptGameFile::Start() {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  do {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) GiveUp("cannot keep the game in", errno);
}

KeptGameFile::~KeptGameFile() {
  if (fd_ >= 0) ::close(fd_);
}

void KeptGameFile::Write(std::string_view line) {
  if (fd_ < 0) return;
  // Taken now because the loop below shortens the line as it is written.
  const auto size = static_cast<off_t>(line.size());
  while (!line.empty()) {
    const ssize_t done = ::write(fd_, line.data(), line.size());
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      // The reason is saved before ftruncate can change errno; a write of zero bytes is reported
      // as a full disk.
      const int why = done < 0 ? errno : ENOSPC;
      // What is kept up to the last whole line still goes on.
      if (::ftruncate(fd_, whole_) != 0) whole_ = 0;
      GiveUp("cannot go on keeping the game in", why);
      return;
    }
    line.remove_prefix(static_cast<std::size_t>(done));
  }
  // Advances only after the full line is out. With lines of 20 and 30 bytes written and a third
  // failing after 5, the file is cut back to 50.
  whole_ += size;
}

void KeptGameFile::GameFinished() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  std::error_code error;
  // The removal is tried even if writing was given up earlier, so no partial game outlives an
  // ending.
  std::filesystem::remove(file_, error);
}

void KeptGameFile::GiveUp(const char* what, int error) {
  Warn(std::string(what) + " " + file_.string() + ": " + std::strerror(error));
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
