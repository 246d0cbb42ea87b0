#include "game/title.h"

#include "game/asset_table.h"
#include "game/assets.h"
#include "game/game_state.h"
#include "game/mouse_waits.h"
#include "game/read_aloud.h"
#include "game/targets.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "platform/platform.h"

namespace game {

void TitleSequence() {
  pictures::LoadPicturePalette(kTitleFile);
  pictures::LoadPicture(kTitleFile);
  SayTitle();
  GrabAsset(Asset::picTitleLower);
  GrabAsset(Asset::spriteWalker);

  // The figure walks from where it stands in the title picture.
  constexpr AssetRow kWalker = RowOf(Asset::spriteWalker);
  std::int16_t& x = gameState.walkerX;
  x = kWalker.x1;
  Offer(Choice::Begin);  // a press hurries the walk
  do {
    ++x;
    gfx::DrawBlock(x, kWalker.y1, spriteWalker);
    platform::Pause(2);
  } while (platform::MouseButtons() == 0 && x != 250);

  // Walking up, only the figure's upper 27 rows, taken where it stopped.
  constexpr int kUpperRows = 27;
  gfx::FreeBlock(spriteWalker);
  spriteWalker = gfx::GrabBlock(x, kWalker.y1, static_cast<std::int16_t>(x + kWalker.Width() - 1),
                                kWalker.y1 + kUpperRows - 1);
  std::int16_t& y = gameState.walkerY;
  y = kWalker.y1;
  WaitUntilNoButton();
  Offer(Choice::Begin);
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
  SayPlayScreen();
  gameState.room = RoomId::StartRoom;
  // The press that ended the title does not dismiss the play screen.
  WaitUntilNoButton();
  Offer(Choice::Begin);
  WaitUntilButton();
  gfx::DrawBlock(0, 0, picStartRoom);
  gfx::ShowCursor();
  WaitUntilNoButton();
}

}  // namespace game
