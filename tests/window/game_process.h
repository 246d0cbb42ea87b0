#pragma once
// The real program started on a display, watched from outside: when it
// ends, with which code, and how much processor time it has used.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window {

class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Standard output and error go to outputFile; environment adds to ours.
  GameProcess(const std::vector<std::string>& argv, const std::string& display,
              const std::string& outputFile, const Environment& environment = {});
  ~GameProcess();  // kills it if still running
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  pid_t Pid() const { return pid_; }
  Clock::time_point Started() const { return started_; }

  // The exit code (or 128 + signal) once it has ended, polling every 100 us
  // until the deadline; the time it was seen to end goes to endedAt.
  std::optional<int> WaitUntil(Clock::time_point deadline, Clock::time_point* endedAt = nullptr);

  // Processor time of all its threads so far, ended ones too, from the
  // kernel's accounting (in clock ticks: measure for long enough).
  std::chrono::nanoseconds CpuTime() const;

 private:
  pid_t pid_ = -1;
  Clock::time_point started_;
  std::optional<int> code_;
};

// The player's own folders for a game started by a test, all under one
// folder of the test's: no such game reads or writes the settings, the kept
// game or the pictures of the one running the tests.
struct PlayerFolders {
  explicit PlayerFolders(const std::filesystem::path& under)
      : home(under / "home"),
        config(under / "config"),
        state(under / "state"),
        pictures(under / "pictures") {}
  std::filesystem::path home, config, state, pictures;
};

// The environment a game in a window runs with: its player's folders, the
// C locale (the language is the one the test asks for, English unless it
// does), and under the sanitizers no leak check at its exit, where the
// system's GL and sound libraries, which SDL unloads before it, leave
// allocations it can no longer name. The game's own leaks are checked by
// the headless tests, which load none.
GameProcess::Environment GameEnvironment(const PlayerFolders& folders);

}  // namespace window
