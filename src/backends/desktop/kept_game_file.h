#pragma once
// The unfinished game of a window, kept as it is played in the state folder
// ($XDG_STATE_HOME/gloambeast/game.replay), so that --continue goes on with
// it. It is a replay file of the game so far; an ending removes it.
#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"
#include "backends/desktop/user_folders.h"

namespace platform {

// Where the kept game lives; nothing without a state folder.
std::optional<std::filesystem::path> KeptGamePath(const UserEnvironment& env);

// The events of the kept game; none when there is no file. A file that
// cannot be read or parsed, or is larger than a game can grow, is dropped
// with one line on stderr: the game then starts afresh.
ReplayEvents LoadKeptGame(const std::filesystem::path& file);

// Writes the game as it goes, a whole line at a time, into a new file of
// that name (its folder made if missing) once the run has started, so that a
// start that fails leaves the kept game as it was. Keeping the game is a kindness, not
// the game: when the file cannot be made or written, one stderr line says
// so and the game plays on without it.
class KeptGameFile final : public MouseRecording {
 public:
  explicit KeptGameFile(std::filesystem::path file);
  ~KeptGameFile() override;
  KeptGameFile(const KeptGameFile&) = delete;
  KeptGameFile& operator=(const KeptGameFile&) = delete;

  void Start() override;
  // An ending: nothing is left to go on with, so the file goes.
  void GameFinished() override;

 private:
  void Write(std::string_view line) override;
  void GiveUp(const char* what, int error);

  std::filesystem::path file_;
  int fd_ = -1;
  off_t whole_ = 0;  // bytes of the lines written whole
};

}  // namespace platform
