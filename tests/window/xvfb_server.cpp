/*
 * Runs Xvfb as a child process and learns its display number through a pipe. Start looks for the
 * program on PATH, forks, and reads the number that Xvfb writes to the descriptor named in its
 * arguments. The object returned owns the child: its destructor stops and reaps it.
 */
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace window {
namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    // The last entry has no colon after it, so npos is cut to the length: "/usr/bin:/bin" gives
    // ends 8 and 13, and start 14 then stops the loop.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    if (::access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<XvfbServer> XvfbServer::Start(std::string& why) {
  if (!OnPath("Xvfb")) {
    why = "Xvfb is not installed (Debian package xvfb)";
    return std::nullopt;
  }
  int ends[2];
  if (::pipe(ends) != 0) {
    why = "no pipe";
    return std::nullopt;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ends[0]);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(ends[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  // Xvfb writes its display number once it takes connections.
  std::string number;
  // The parent has closed its write end, so a child that exits early gives end of file here
  // instead of a full wait. The ten seconds apply to each byte.
  for (;;) {
    pollfd readable{ends[0], POLLIN, 0};
    if (::poll(&readable, 1, 10000) <= 0) break;
    char c;
    if (::read(ends[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  ::close(ends[0]);
  if (number.empty()) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    why = "Xvfb did not start";
    return std::nullopt;
  }
  return XvfbServer(pid, ":" + number);
}

XvfbServer::XvfbServer(XvfbServer&& other) noexcept
    : pid_(other.pid_), display_(std::move(other.display_)) {
  // Ownership moves with the pid; otherwise both destructors would signal and wait for the same
  // child.
  other.pid_ = -1;
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

}  // namespace window
