#pragma once
// A program run beside the game, read through a pipe: started with an
// argument vector (no shell), nothing on its input, its errors dropped, no
// file of the game's open in it. It never outlives its object: the
// destructor kills it if it still runs, and reaps it.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::sdl {

// The program's file in the first folder of PATH that holds one to run.
std::optional<std::filesystem::path> ProgramOnPath(std::string_view name, const char* path);

class ChildProcess {
 public:
  // Throws std::system_error when the program cannot be started.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Reads what the program wrote, waiting for it at most `wait`: the bytes
  // read into `into`, none at the end of its output, nothing when it wrote
  // nothing in time.
  std::optional<std::size_t> Read(std::span<std::byte> into, std::chrono::milliseconds wait);

  // Ends it at once. Safe from another thread while Read waits, not while
  // Finish or the destructor reaps it.
  void Kill() const;

  // Waits at most `wait` for it to end and reaps it: its exit code, or
  // nothing when a signal ended it or it is still running (and then killed).
  std::optional<int> Finish(std::chrono::milliseconds wait);

  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;  // -1 once reaped
  int output_ = -1;
};

}  // namespace platform::sdl
