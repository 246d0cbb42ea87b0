#pragma once
// SIGINT and SIGTERM end the run the way the shell expects, killed by that
// signal (which it shows as 128 + the signal), in a window as without one;
// but first the run lets go of everything as at any other end, so the
// recording is left whole and the display is given back. The handler only
// notes the signal and interrupts what the program is blocked in; the waits
// and reads of the program look at the note. A second signal ends the
// program at once.
#include <csignal>

namespace platform {

// Installs the handlers, and ignores SIGPIPE and SIGXFSZ so that a write
// into a closed pipe or past a file size limit fails as a write, with its
// report. Once, at start.
void CatchStopSignals();

// The signal caught, 0 while none is.
int StopSignal();

// A descriptor that becomes readable once a signal is caught, for a wait
// that no signal interrupts (a thread of its own can watch it and wake the
// wait with an event). -1 before CatchStopSignals.
int StopSignalDescriptor();

// A signal has come: ends the run with exit code 128 + the signal.
void EndIfStopped();

// For main, once everything is let go: the process ends by the signal
// caught, with the system's own action for it.
[[noreturn]] void DieOfSignal(int signal);

// The exit code a run ended by this signal reports.
constexpr int ExitCodeOfSignal(int signal) { return 128 + signal; }

}  // namespace platform
