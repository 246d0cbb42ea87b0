// The program in the page. The page gives the command line (for a replay
// --replay NAME --headless) and the replay's bytes; the pictures are in the
// program. A game played by hand ends with the credit line and a button that
// starts the next one.
#include <optional>
#include <string>
#include <string_view>

#include "backends/common/command_line.h"
#include "backends/common/languages.h"
#include "backends/web/page.h"
#include "backends/web/page_pictures.h"
#include "backends/web/web_platform.h"
#include "game/assets.h"
#include "game/game_state.h"
#include "game/spoken_text.h"
#include "game/startup.h"
#include "game/translations.h"
#include "gfx/surface.h"
#include "run_game.h"

int main(int argc, char** argv) {
  // The first game speaks the page's --language; each next one the language
  // chosen on the page meanwhile.
  std::optional<std::string_view> chosen;
  for (;;) {
    bool byHand = true;
    const int code = RunGameOnce([&] {
      const platform::Options options = platform::OptionsFromArgv(argc, argv);
      game::SetLanguage(chosen.value_or(options.language.value_or("en")));
      byHand = !options.replay;
      platform::web::UsePagePictures(game::LanguageCode());
      return platform::web::MakeWebBackend(options);
    });
    platform::web::page::GameEnded(code);
    if (!byHand || code != 0) return code;
    const std::string_view credit[] = {game::CreditLine()};
    platform::web::page::OfferPlayAgain(credit[0], game::SpokenText(credit, game::LanguageCode()));
    const auto index = static_cast<std::size_t>(platform::web::page::ChosenLanguage());
    chosen = platform::kLanguageCodes.at(index);
    // Back to the zeroes of program start.
    game::ResetGameState();
    game::FreeAllAssets();
    gfx::ResetGraphicsState();
  }
}
