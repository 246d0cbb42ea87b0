/*
 * Hands the page the recording line by line as it is written, and at a later start turns the kept
 * text back into replay events. A record that fails to parse is reported to the page and yields no
 * events. When the game finishes, the page is told to forget it.
 */
#include "backends/web/kept_game.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace platform::web {
namespace {

// clang-format off
EM_JS(char*, js_take_kept_game, (), {
  const text = Gloam.takeKeptGame();
  if (!text) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const at = _malloc(size);
  stringToUTF8(text, at, size);
  return at;
});
EM_JS(void, js_keep_line, (const char* line, int length), {
  Gloam.keepLine(UTF8ToString(line, length));
});
EM_JS(void, js_drop_kept_game, (const char* why), { Gloam.dropKeptGame(UTF8ToString(why)); });
EM_JS(void, js_kept_game_resumed, (), { Gloam.keptGameResumed(); });
EM_JS(int, js_kept_game_by_touch, (), { return Gloam.keptGameByTouch() ? 1 : 0; });
EM_JS(void, js_forget_kept_game, (), { Gloam.forgetKeptGame(); });
// clang-format on

struct FreeText {
  void operator()(char* text) const { std::free(text); }
};

}  // namespace

ReplayEvents TakeKeptGame() {
  // The JavaScript side allocated this text with _malloc, so free has to release it; null means no
  // game was kept.
  const std::unique_ptr<char, FreeText> text(js_take_kept_game());
  if (!text) return {};
  ReplayParse parse = ParseReplay(text.get());
  // An errorLine of 0 means the text parsed; otherwise none of it is played, not even the lines
  // before the bad one.
  if (parse.errorLine != 0) {
    const std::string why = "line " + std::to_string(parse.errorLine) + ": " + parse.error;
    js_drop_kept_game(why.c_str());
    return {};
  }
  return std::move(parse.events);
}

void PageRecording::Write(std::string_view line) {
  js_keep_line(line.data(), static_cast<int>(line.size()));
}

void PageRecording::GameFinished() { js_forget_kept_game(); }

namespace page {
void KeptGameResumed() { js_kept_game_resumed(); }
bool KeptGameByTouch() { return js_kept_game_by_touch() != 0; }
}  // namespace page

}  // namespace platform::web
