#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  ::_exit(127);
}

GameProcess::~GameProcess() {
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
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      if (endedAt) *endedAt = now;
      break;
    }
    if (now >= deadline) break;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return code_;
}

std::chrono::nanoseconds GameProcess::CpuTime() const {
  // Each thread's schedstat starts with its time on a processor in ns.
  std::chrono::nanoseconds total{0};
  std::error_code error;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
    std::ifstream stat(task.path() / "schedstat");
    long long ns = 0;
    if (stat >> ns) total += std::chrono::nanoseconds(ns);
  }
  return total;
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

GameProcess::Environment GameEnvironment() {
  if (!kSanitized) return {};
  const char* options = std::getenv("ASAN_OPTIONS");
  return {{"ASAN_OPTIONS", std::string(options ? options : "") + ":detect_leaks=0"}};
}

}  // namespace window
