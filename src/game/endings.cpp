/*
 * Plays the two last scenes as straight scripts that draw a picture, put up its words through the
 * message panel and finish in QuitProgram after a button press. Giving up is a single screen,
 * while winning is paced by pauses between its pictures. The order of steps matters, since later
 * ones build on what is already on the screen: the walking figure is cut from the picture drawn
 * shortly before.
 */
#include "game/endings.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/assets.h"
#include "game/creature.h"
#include "game/message_panel.h"
#include "game/mouse_waits.h"
#include "game/read_aloud.h"
#include "game/screen_layout.h"
#include "game/startup.h"
#include "game/targets.h"
#include "game/translations.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace game {
namespace {

void Announce(std::string_view text) {
  SetLine(1, text);
  ShowMessages();
}

void ClearHotspotList() { gfx::ClearRect(kListLeft, 0, kListRight, kObjectsBottom); }

struct Reaction {
  std::string_view line;
  const gfx::BlockHandle* figure;
  std::int16_t x, y;
};

}  // namespace

void GiveUpEnding() {
  ClearHotspotList();
  gfx::DrawBlock(1, 0, picNight);  // one column right of where the winner sees it
  SetLine(1, "YOU DECIDE TO SOLVE THE MYSTERY");
  SetLine(2, "ANOTHER DAY");
  SetLine(4, "PRESS MOUSE BUTTON TO END");
  ShowMessages();
  Offer(Choice::End);
  // The button may still be down from the player's last choice; without this wait that press would
  // end the game before the words are read.
  WaitUntilNoButton();
  WaitUntilButton();
  QuitProgram();
}

void WinEnding() {
  gfx::HideCursor();
  DrawCreature(patchCreatureAbsent);
  gfx::DrawBlock(kInventoryLeft, 0, patchFinaleInventory);
  Announce("YOU HAVE THE GLOAMBEAST!");
  platform::Pause(100);

  // Out of the house through the rooms, into the night and the day.
  Announce("YOU RUN OUT FROM THE HOUSE");
  gfx::DrawBlock(0, 0, picHatchRoom);
  platform::Pause(40);
  gfx::DrawBlock(0, 0, picStartRoom);
  platform::Pause(40);
  ClearHotspotList();
  gfx::DrawBlock(0, 0, picNight);
  Announce("THE NIGHT QUICKLY TURNS INTO DAY");
  platform::Pause(100);
  gfx::DrawBlock(0, 0, picDay);
  platform::Pause(40);

  // Nobody quite believes it; the figures stay on the day picture.
  for (const Reaction& reaction : {
           Reaction{N_("HAVE YOU GOT THE GLOAMBEAST?"), &reactionD, 93, 40},
           Reaction{N_("REALLY?"), &reactionC, 94, 21},
           Reaction{N_("YOU'RE KIDDING"), &reactionB, 66, 32},
           Reaction{N_("REALLY?"), &reactionD, 40, 47},
           Reaction{N_("WHAT A GUY"), &reactionA, 5, 30},
       }) {
    SetLine(1, reaction.line);
    gfx::DrawBlock(reaction.x, reaction.y, *reaction.figure);
    ShowMessages();
    platform::Pause(100);
  }

  // The closing text, with the title's child walking off to the right.
  gfx::ClearScreen();
  constexpr AssetRow kLower = RowOf(Asset::picTitleLower);
  // Drawn at its own sheet coordinates, so the walker's rectangle, (20,120) to (45,160), lies on
  // the screen exactly where GrabAsset will cut it.
  gfx::DrawBlock(kLower.x1, kLower.y1, picTitleLower);
  const std::vector<std::string_view> closing =
      TranslatedLines("closing", NC_("closing",
                                     "HERE YOU ARE, FIVE YEARS OLD AND YOU\n"
                                     "HAVE SOLVED THE MYSTERY WITH THE NOT\n"
                                     "SO BOGUS GLOAMBEAST, AND MAYBE SAVED\n"
                                     "THE WORLD"));
  for (std::size_t k = 0; k < closing.size(); ++k) {
    gfx::DrawText(10, static_cast<std::int16_t>(10 + 10 * k), closing[k]);
  }
  SayLines(closing);
  GrabAsset(Asset::spriteWalker);
  constexpr AssetRow kWalker = RowOf(Asset::spriteWalker);
  // The block is 26 columns wide and moves one column a step, so each drawing covers all but the
  // first column of the last. At x = 21 it fills columns 21 to 46 and leaves only column 20 of the
  // old figure; no erasing is needed.
  for (std::int16_t x = kWalker.x1 + 1; x <= gfx::kScreenWidth; ++x) {
    gfx::DrawBlock(x, kWalker.y1, spriteWalker);
    platform::Pause(2);
  }
  const std::string_view prompt = Translated("prompt", NC_("prompt", "PRESS MOUSE BOTTON TO END"));
  gfx::DrawText(10, 55, prompt);
  SayLines(std::span(&prompt, 1));
  Offer(Choice::End);
  WaitUntilButton();  // a button already held ends it at once
  gfx::ClearScreen();
  QuitProgram();
}

}  // namespace game
