/*
 * Runs another program with its standard output on a pipe, reads that output with a time limit and
 * collects the exit code. pid_ is positive while the child has not been waited for; Finish sets it
 * to -1, after which Kill does nothing, so a process id the system has given to another process is
 * not signalled. A child that was never finished is killed and waited for by the destructor, which
 * leaves no zombie.
 */
#include "backends/sdl/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>
#include <thread>

namespace platform::sdl {
namespace {

// What the game ignores or catches is the program's to handle its own way:
// a reader that went away ends it, as a writer to a pipe expects.
constexpr int kSignalsAtDefault[] = {SIGPIPE, SIGXFSZ, SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// posix_spawn's settings, let go of however the start goes.
struct SpawnSettings {
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
  posix_spawn_file_actions_t actions{};
  posix_spawnattr_t attributes{};
};

}  // namespace

std::optional<std::filesystem::path> ProgramOnPath(std::string_view name, const char* path) {
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
    if (folder.empty()) continue;  // the current folder: never taken for a program
    const std::filesystem::path program = std::filesystem::path(folder) / name;
    std::error_code error;
    // The execute bit alone is not enough, because folders carry it too.
    if (std::filesystem::is_regular_file(program, error) && ::access(program.c_str(), X_OK) == 0)
      return program;
  }
  return std::nullopt;
}

ChildProcess::ChildProcess(const std::filesystem::path& program,
                           const std::vector<std::string>& arguments) {
  // Made first: nothing may throw between the pipe's opening and its closing.
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into words, which must stay alive and unchanged until posix_spawn returns.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
  output_ = ends[0];
  // The child carries out these actions in the order they are added, so the pipe must become
  // descriptor 1 before everything from 3 up is closed.
  SpawnSettings settings;
  posix_spawn_file_actions_addopen(&settings.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&settings.actions, ends[1], 1);
  posix_spawn_file_actions_addopen(&settings.actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&settings.actions, 3);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (const int signal : kSignalsAtDefault) sigaddset(&defaults, signal);
  // A new program inherits blocked and ignored signals, so the mask is emptied and the listed
  // signals are put back to their defaults.
  posix_spawnattr_setsigmask(&settings.attributes, &none);
  posix_spawnattr_setsigdefault(&settings.attributes, &defaults);
  posix_spawnattr_setflags(&settings.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // The error comes back as the result, not in errno. The parent's write end is closed straight
  // afterwards: while it stayed open, Read would never see the end of the output.
  const int failed = ::posix_spawn(&pid_, program.c_str(), &settings.actions, &settings.attributes,
                                   argv.data(), environ);
  ::close(ends[1]);
  if (failed != 0) {
    // The destructor does not run when a constructor throws, so the read end is closed by hand
    // here.
    pid_ = -1;
    ::close(output_);
    throw std::system_error(failed, std::generic_category(), "cannot run " + program.string());
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    Kill();
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(output_);
}

std::optional<std::size_t> ChildProcess::Read(std::span<std::byte> into,
                                              std::chrono::milliseconds wait) {
  // The deadline is fixed once, so interrupted calls do not lengthen the wait.
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd ready{output_, POLLIN, 0};
    // Clamped to 0 because poll takes a negative timeout as waiting without limit.
    const int polled = ::poll(&ready, 1, static_cast<int>(std::max(left.count(), 0L)));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) return std::nullopt;
    const ssize_t got = ::read(output_, into.data(), into.size());
    if (got < 0 && errno == EINTR) continue;
    // 0 means that no more output will come; running out of time gave nullopt above.
    return got > 0 ? static_cast<std::size_t>(got) : 0;
  }
}

void ChildProcess::Kill() const {
  // The test matters: kill with -1 would signal every process it may reach.
  if (pid_ > 0) ::kill(pid_, SIGKILL);
}

std::optional<int> ChildProcess::Finish(std::chrono::milliseconds wait) {
  if (pid_ <= 0) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + wait;
  int status = 0;
  for (;;) {
    // Returns 0 at once while the child still runs. The deadline is looked at only afterwards, so
    // even a wait of 0 collects a child that has already ended.
    const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == pid_) break;
    if (ended < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() >= until) {
      Kill();
      while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      pid_ = -1;
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  pid_ = -1;
  // A child ended by a signal has no exit code, so it gives nullopt, as one that overran its time
  // does.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace platform::sdl
