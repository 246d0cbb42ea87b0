#include "game/startup.h"

#include <cstdio>

#include "game/asset_table.h"
#include "game/assets.h"
#include "game/command_loop.h"
#include "game/read_aloud.h"
#include "game/title.h"
#include "game/translations.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "platform/platform.h"
#include "platform/program_exit.h"

namespace game {

std::string_view CreditLine() {
  return Translated("credit", NC_("credit", "THANKS FOR PLAYING GLOAMBEAST"));
}

namespace {

// Each sheet is drawn at the top left of the off-screen surface and its
// blocks are grabbed from there in table order. The surface is not cleared
// between sheets.
void CutSheets() {
  for (std::size_t sheet = 0; sheet < kSheetFiles.size(); ++sheet) {
    gfx::BlockHandle currentSheet = pictures::LoadSheet(kSheetFiles[sheet]);
    gfx::DrawBlock(0, 0, currentSheet);
    for (const AssetRow& row : kAssetTable) {
      if (row.source != static_cast<AssetSource>(sheet)) continue;
      GrabAsset(row.asset);
    }
    gfx::FreeBlock(currentSheet);
  }
}

}  // namespace

void StartUp() {
  gfx::EnterGraphicsMode();
  {
    // Nothing of the cutting shows: both targets point off-screen meanwhile.
    std::unique_ptr<gfx::Surface> offscreenBuffer = gfx::NewSurface();
    gfx::SetDrawTarget(offscreenBuffer.get());
    gfx::ClearScreen();
    CutSheets();
    gfx::SetDrawTarget(gfx::ScreenBase());
  }
}

void RunGame() {
  OfferToggleWords();
  StartUp();
  TitleSequence();
  RunCommandLoop();
}

void QuitProgram() {
  platform::QuitBegins();
  gfx::LeaveGraphicsMode();
  const std::string_view credit = CreditLine();
  std::fwrite(credit.data(), 1, credit.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  platform::EndProgram(0);
}

}  // namespace game
