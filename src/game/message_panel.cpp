#include "game/message_panel.h"

#include "game/game_state.h"
#include "game/read_aloud.h"
#include "game/screen_layout.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "platform/platform.h"

namespace game {

void SetLine(int line, std::string_view text) { gameState.messages.at(line - 1) = text; }

void ShowMessages() {
  auto& lines = gameState.messages;
  if (lines[0].Empty()) lines[0] = "NO WAY";
  gfx::ClearRect(kMessagePanel.x1, kMessagePanel.y1, kMessagePanel.x2, kMessagePanel.y2);
  for (int k = 0; k < kMessageLines; ++k) {
    gfx::DrawText(kMessageX, static_cast<std::int16_t>(kFirstMessageY + kMessageLineHeight * k),
                  lines[k].Text());  // "" draws nothing
  }
  SayAnswer(lines);
  for (MessageLine& line : lines) line.Clear();
  platform::MessagesShown();
}

}  // namespace game
