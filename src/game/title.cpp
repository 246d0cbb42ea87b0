#include "game/title.h"

#include "game/asset_table.h"
#include "game/assets.h"
#include "game/game_state.h"
#include "game/mouse_waits.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "platform/platform.h"

namespace game {

void TitleSequence() {
  pictures::LoadPicturePalette(kTitleFile);
  pictures::LoadPicture(kTitleFile);
  picTitleLower = gfx::GrabBlock(0, 100, 319, 199);
  spriteWalker = gfx::GrabBlock(20, 120, 45, 160);

  std::int16_t& x = gameState.walkerX;
  x = 20;
  do {
    ++x;
    gfx::DrawBlock(x, 120, spriteWalker);
    platform::Pause(2);
  } while (platform::MouseButtons() == 0 && x != 250);

  // Walking up, only the figure's upper 27 rows, taken where it stopped.
  gfx::FreeBlock(spriteWalker);
  spriteWalker = gfx::GrabBlock(x, 120, static_cast<std::int16_t>(x + 25), 146);
  std::int16_t& y = gameState.walkerY;
  y = 120;
  WaitUntilNoButton();
  do {
    --y;
    gfx::DrawBlock(x, y, spriteWalker);
    platform::Pause(1);
  } while (platform::MouseButtons() == 0 && y != 70);

  gfx::FreeBlock(spriteWalker);
  gameState.room = RoomId::NoRoom;
  gfx::ShowCursor();
}

void EnterPlayScreen() {
  gfx::HideCursor();
  gfx::ClearScreen();
  pictures::LoadPicturePalette(kPlayScreenFile);
  pictures::LoadPicture(kPlayScreenFile);
  gameState.room = RoomId::StartRoom;
  // The press that ended the title does not dismiss the play screen.
  WaitUntilNoButton();
  WaitUntilButton();
  gfx::DrawBlock(0, 0, picStartRoom);
  gfx::ShowCursor();
  WaitUntilNoButton();
}

}  // namespace game
