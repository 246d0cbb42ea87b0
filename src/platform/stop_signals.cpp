#include "platform/stop_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/program_exit.h"

namespace platform {
namespace {

volatile std::sig_atomic_t caught = 0;
pid_t mainThread = 0;
pthread_t mainPthread{};
int wakeRead = -1;
int wakeWrite = -1;

void OnStopSignal(int signal) {
  // A thread of a library may get the signal; the main thread is the one
  // that may be blocked in a read, so it gets it too.
  if (::gettid() != mainThread) {
    ::pthread_kill(mainPthread, signal);
    return;
  }
  if (caught != 0) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
  caught = signal;
  if (wakeWrite >= 0) {
    const int savedErrno = errno;  // the interrupted code may be about to read it
    const char note = 1;
    [[maybe_unused]] const auto written = ::write(wakeWrite, &note, 1);
    errno = savedErrno;
  }
}

}  // namespace

void CatchStopSignals() {
  mainThread = ::gettid();
  mainPthread = ::pthread_self();
  if (int ends[2]; wakeRead < 0 && ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead = ends[0];
    wakeWrite = ends[1];
  }
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or wait returns EINTR
  for (const int signal : {SIGINT, SIGTERM}) ::sigaction(signal, &action, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
  // Past a file size limit a write fails with EFBIG, as on a full disk,
  // instead of killing the run with its last line torn.
  ::signal(SIGXFSZ, SIG_IGN);
}

int StopSignal() { return caught; }

int StopSignalDescriptor() { return wakeRead; }

void EndIfStopped() {
  if (caught != 0) EndProgram(ExitCodeOfSignal(caught));
}

void DieOfSignal(int signal) {
  ::signal(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(ExitCodeOfSignal(signal));  // were it somehow to return
}

}  // namespace platform
