/*
 * Runs a program in a forked child and follows it from the parent through non-blocking waits and
 * the kernel's process figures. WaitUntil reaps the child and stores its result in code_, which
 * the destructor checks before it kills anything. CpuTime needs the child's /proc entry, so it has
 * to be asked before WaitUntil has returned a code; afterwards it finds nothing and gives zero.
 * GameEnvironment builds the pairs that the constructor sets in the child.
 */
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace window {

GameProcess::GameProcess(const std::vector<std::string>& argv, const std::string& display,
                         const std::string& outputFile, const Environment& environment) {
  started_ = Clock::now();
  pid_ = ::fork();
  if (pid_ != 0) return;
  const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(out, STDERR_FILENO);
  ::setenv("DISPLAY", display.c_str(), 1);
  // Set after DISPLAY, so a pair of that name overrides the argument, and the later of two equal
  // names wins.
  for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  ::_exit(127);
}

GameProcess::~GameProcess() {
  // Once reaped, the pid may belong to another process, so it must not be signalled.
  if (pid_ <= 0 || code_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

std::optional<int> GameProcess::WaitUntil(Clock::time_point deadline, Clock::time_point* endedAt) {
  while (!code_) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    const auto now = Clock::now();
    if (done == pid_) {
      // An exit with 3 gives 3; death by SIGKILL, signal 9, gives 137.
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      if (endedAt) *endedAt = now;
      break;
    }
    // Tested after waitpid, so even a deadline already past gets one look.
    if (now >= deadline) break;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return code_;
}

std::chrono::nanoseconds GameProcess::CpuTime() const {
  // The process's own line counts every thread it ever had, also those that
  // have ended (a sound thread that came and went), as a task manager does:
  // user and system time, fields 14 and 15, in clock ticks.
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The name in parentheses may itself hold spaces or brackets, so the last one ends it; two
  // characters on starts field 3.
  const auto name = stat.rfind(')');
  if (name == std::string::npos) return std::chrono::nanoseconds{0};
  std::istringstream fields(stat.substr(name + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14) user = std::stoll(field);
    if (k == 15) system = std::stoll(field);
  }
  const long tick = ::sysconf(_SC_CLK_TCK);
  // At 100 ticks a second, 150 user and 50 system ticks make 2 s.
  return std::chrono::nanoseconds{(user + system) * 1'000'000'000LL / tick};
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

GameProcess::Environment GameEnvironment(const PlayerFolders& folders) {
  GameProcess::Environment environment = {{"HOME", folders.home.string()},
                                          {"XDG_CONFIG_HOME", folders.config.string()},
                                          {"XDG_STATE_HOME", folders.state.string()},
                                          {"XDG_PICTURES_DIR", folders.pictures.string()},
                                          {"LC_ALL", "C.UTF-8"},
                                          {"LANGUAGE", ""}};
  if (kSanitized) {
    const char* options = std::getenv("ASAN_OPTIONS");
    // Appended last, so it overrides an inherited detect_leaks while the other options stay.
    environment.emplace_back("ASAN_OPTIONS",
                             std::string(options ? options : "") + ":detect_leaks=0");
  }
  return environment;
}

}  // namespace window
