#pragma once
// A file a run writes line by line: the recording and the speech log. It is
// opened without waiting (a pipe nobody reads does not hold the start up),
// refused when it is a file the run reads or another output, and emptied
// only once the run has started, so a run that fails at start destroys
// nothing. Every line goes out whole or not at all.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// A file an output must never overwrite, and what it is to the player.
struct KeptFile {
  std::filesystem::path path;
  std::string what;  // "the replay", "the picture file playscr.pi1", "the recording"
};

class OutputFile {
 public:
  // option is the command line's name for it ("--record"), what the
  // player's ("recording"). The file is one of `kept` (the same file, by
  // device and inode, whatever its name): one stderr line, ProgramExit{64},
  // with nothing written. Cannot open it: one stderr line with the reason,
  // ProgramExit{73}. A signal while opening ends the run by it.
  OutputFile(const std::filesystem::path& file, std::string_view option, std::string_view what,
             std::span<const KeptFile> kept);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Empties a file (not a pipe or a device), once: when the run has started.
  // Failing: one stderr line with the reason, ProgramExit{73}.
  void Start();
  // Writes one line, starting first if need be. A failed write (a full disk,
  // a file size limit, a pipe whose reader has gone) cuts the file back to
  // its last whole line and ends the run with one stderr line saying why and
  // ProgramExit{74}.
  void WriteLine(std::string_view line);

 private:
  std::filesystem::path file_;
  std::string what_;
  int fd_ = -1;
  bool regular_ = false;  // a file that can be cut back, not a pipe or a device
  bool started_ = false;
  std::uint64_t whole_ = 0;  // bytes of the lines written whole
};

}  // namespace platform
