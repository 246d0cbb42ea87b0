#pragma once
// The child's game, kept by the page in the browser's storage as it is
// played (its mouse events, in the replay format), so that a reload, or the
// browser dropping a tab in the background, goes on where it was.
#include <string>
#include <string_view>

#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"

namespace platform::web {

// The events of the game kept when the page loaded, taken once (none for a
// new game). A kept record that does not parse is dropped, with one line in
// the browser's console, and the game starts afresh.
ReplayEvents TakeKeptGame();

// Each line of the game's recording goes to the page's keeping.
// An ending forgets the kept game: nothing is left to go on with.
class PageRecording final : public MouseRecording {
 public:
  void GameFinished() override;

 private:
  void Write(std::string_view line) override;
};

namespace page {
// The kept game has been played through: from now on what is recorded is
// kept (until then the record kept before stays as it was).
void KeptGameResumed();
// Whether the kept game was last played by finger.
bool KeptGameByTouch();
}  // namespace page

}  // namespace platform::web
