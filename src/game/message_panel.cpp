/*
 * Turns the lines set during a turn into one translated answer, draws and speaks it, then empties
 * them for the next turn.
 */
#include "game/message_panel.h"

#include <array>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/read_aloud.h"
#include "game/screen_layout.h"
#include "game/translations.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace game {

// Lines count from 1; at() throws for one outside 1 to 5.
void SetLine(int line, std::string_view text) { gameState.messages.at(line - 1) = text; }

void ShowMessages() {
  auto& lines = gameState.messages;
  if (lines[0].Empty()) lines[0] = N_("NO WAY");
  // The answer is translated whole, its lines joined, as the .po gives it.
  std::string english;
  int used = 0;
  for (int k = 0; k < kMessageLines; ++k)
    if (!lines[k].Empty()) used = k + 1;
  for (int k = 0; k < used; ++k) (english += k ? "\n" : "") += lines[k].Text();
  std::array<std::string_view, kMessageLines> shown{};
  const std::vector<std::string_view> translated = TranslatedLines("", english);
  for (std::size_t k = 0; k < translated.size() && k < shown.size(); ++k) shown[k] = translated[k];
  gfx::ClearRect(kMessagePanel.x1, kMessagePanel.y1, kMessagePanel.x2, kMessagePanel.y2);
  for (int k = 0; k < kMessageLines; ++k) {
    gfx::DrawText(kMessageX, static_cast<std::int16_t>(kFirstMessageY + kMessageLineHeight * k),
                  shown[k]);  // "" draws nothing
  }
  SayLines(shown);
  for (MessageLine& line : lines) line.Clear();
  platform::MessagesShown();
}

}  // namespace game
