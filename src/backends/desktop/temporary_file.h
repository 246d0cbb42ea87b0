#pragma once
// A file written whole or not at all: under a hidden name of this process's
// own beside it (".<name>.<pid>.part", so the rename stays on one file
// system), renamed to its name once complete, removed when it is not. What
// a killed process left under such a name is removed by the next run that
// writes into the folder.
#include <filesystem>

namespace platform {

// The hidden name file is written under by this process.
std::filesystem::path TemporaryName(const std::filesystem::path& file);

// Removes the temporary file unless it has become the file.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  void Kept() { kept_ = true; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

// Removes, silently, the temporary files that ended processes left in
// folder: hidden names of our own making (and a screenshot folder's trial
// file, ".gloambeast-<pid>") whose process is gone. What a game still
// running is writing stays.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace platform
