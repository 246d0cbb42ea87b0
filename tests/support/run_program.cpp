/*
 * Runs a program in a forked child and gathers its output through a pipe until the pipe closes or
 * the deadline passes, then reaps the child and puts its ending into words. ExecChild runs only in
 * the child and leaves by exec or _exit, not back into the caller's code. The parent's loop waits
 * on output and clock together, so a silent child is still signalled or killed.
 */
#include "run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace gloamtest {
namespace {

constexpr uid_t kNobody = 65534;

[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const RunAs& as, int outWrite) {
  ::dup2(outWrite, STDOUT_FILENO);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(as.keepStderr ? outWrite : null, STDERR_FILENO);
  // As a shell starts it: whatever this process ignores, the child must
  // not inherit (SIGXFSZ kills by default; the program itself ignores it).
  for (const int signal : {SIGXFSZ, SIGPIPE, SIGINT, SIGTERM}) ::signal(signal, SIG_DFL);
  if (as.fileSizeLimit > 0) {
    const rlimit limit{static_cast<rlim_t>(as.fileSizeLimit),
                       static_cast<rlim_t>(as.fileSizeLimit)};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
  }
  // Opened before the change of user, so "nobody" needs no right to read the file.
  const int input = as.input.empty() ? null : ::open(as.input.c_str(), O_RDONLY);
  if (input < 0) ::_exit(127);
  ::dup2(input, STDIN_FILENO);
  // The groups go first: once setuid has dropped root, the process may no longer change them.
  if (as.nobody &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
    ::_exit(126);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  ::_exit(127);
}

}  // namespace

Ending RunProgram(const std::vector<std::string>& argv, const RunAs& as) {
  int pipeEnds[2];
  Ending ending;
  // Close-on-exec drops the child's original pipe ends at exec; the dup2 copies stay open.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ending.how = "no pipe";
    return ending;
  }
  const pid_t child = ::fork();
  if (child == 0) ExecChild(argv, as, pipeEnds[1]);
  ::close(pipeEnds[1]);

  const auto now = [] { return std::chrono::steady_clock::now(); };
  const auto deadline = now() + std::chrono::seconds(as.timeoutSeconds);
  const auto signalAt = now() + std::chrono::milliseconds(as.signalAfterMs);
  // Signal 0 means there is none to send, so it counts as sent already.
  bool signalled = as.signal == 0;
  bool hung = false;
  for (;;) {
    if (!signalled && now() >= signalAt) {
      ::kill(child, as.signal);
      signalled = true;
    }
    // With signalAfterMs 500 and a 60 s timeout, a silent child is polled for at most 500 ms, then
    // for what is left of the 60 s.
    const auto until = signalled ? deadline : std::min(deadline, signalAt);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now());
    if (now() >= deadline) {
      hung = true;
      ::kill(child, SIGKILL);
      break;
    }
    pollfd readable{pipeEnds[0], POLLIN, 0};
    if (::poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0))) <= 0) continue;
    char chunk[4096];
    const ssize_t got = ::read(pipeEnds[0], chunk, sizeof chunk);
    if (got <= 0) break;
    ending.out.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Tested first, as the SIGKILL sent above would otherwise be told as a plain death by signal.
  if (hung) {
    ending.how = "hung and was killed";
  } else if (WIFEXITED(status)) {
    ending.exited = true;
    ending.code = WEXITSTATUS(status);
    ending.how = "exit code " + std::to_string(ending.code);
  } else {
    ending.signal = WTERMSIG(status);
    ending.how = "killed by signal " + std::to_string(ending.signal);
  }
  return ending;
}

}  // namespace gloamtest
