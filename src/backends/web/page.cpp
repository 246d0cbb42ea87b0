/*
 * Carries calls between the C++ program and the page's JavaScript object Gloam. The EM_JS
 * functions deal in plain numbers and addresses; the C++ functions over them turn spans, strings
 * and optionals into those and back. Input is pulled: the game takes pointer events and commands
 * one at a time until none is left. Answers of several numbers are written into an array the C++
 * caller owns. The waiting calls suspend the C++ code until the page's promise settles, so that
 * the browser can run meanwhile.
 */
#include "backends/web/page.h"

#include <emscripten.h>

#include <string>

namespace platform::web::page {
namespace {

// clang-format off
EM_JS(void, js_canvas_pixels, (int* out), {
  const size = Gloam.canvasPixels();
  HEAP32[out >> 2] = size.width; HEAP32[(out >> 2) + 1] = size.height;
});
// Writes six ints. The address counts bytes and HEAP32 counts four-byte elements, hence the shift
// by 2. A touch's type goes over as type + 1 because 0 stands for the mouse: type 2 becomes 3,
// Kind::FingerUp.
EM_JS(int, js_next_pointer, (int* out), {
  const e = Gloam.nextPointerEvent();
  if (!e) return 0;
  const at = out >> 2;
  HEAP32[at] = e.x; HEAP32[at + 1] = e.y; HEAP32[at + 2] = e.buttons;
  HEAP32[at + 3] = e.touch ? e.type + 1 : 0; HEAP32[at + 4] = e.finger; HEAP32[at + 5] = e.age;
  return 1;
});
// Command 0 is a real one, so only undefined counts as none and becomes -1.
EM_JS(int, js_next_command, (), {
  const c = Gloam.nextCommand();
  return c === undefined ? -1 : c;
});
EM_JS(void, js_show, (const std::uint8_t* rgba, int x, int y, int width, int height, int lit), {
  Gloam.show(rgba, x, y, width, height, lit !== 0);
});
EM_JS(void, js_show_system_pointer, (int shown), { Gloam.showSystemPointer(shown !== 0); });
// slice copies the samples, so the page can keep them after the caller's buffer is gone.
EM_JS(void, js_set_click, (const std::int16_t* samples, int count, int rate), {
  Gloam.setClick(HEAP16.slice(samples >> 1, (samples >> 1) + count), rate);
});
EM_JS(void, js_click, (), { Gloam.click(); });
EM_JS(void, js_queue_speech, (double id, const char* words, int pauseMs), {
  Gloam.queueSpeech(id, UTF8ToString(words), pauseMs);
});
EM_JS(void, js_drop_speech, (double id), { Gloam.dropSpeech(id); });
EM_JS(void, js_cut_speech, (), { Gloam.cutSpeech(); });
EM_JS(void, js_speech_now, (double* out), {
  const now = Gloam.speechNow();
  HEAPF64[out >> 3] = now.id; HEAPF64[(out >> 3) + 1] = now.elapsed;
});
EM_JS(int, js_has_speech, (), { return Gloam.hasSpeech ? 1 : 0; });
EM_JS(int, js_read_aloud_toggled, (), { return Gloam.readAloudToggled() ? 1 : 0; });
EM_JS(int, js_scan_step_changed, (), { return Gloam.scanStepChanged(); });
EM_JS(void, js_show_read_aloud, (int on), { Gloam.showReadAloud(on !== 0); });
EM_JS(int, js_read_aloud_shown, (), {
  return Gloam.readingAloud === null ? -1 : Gloam.readingAloud ? 1 : 0;
});
EM_JS(int, js_chosen_language, (), { return Gloam.chosenLanguage(); });
// WebPlatform::IdleWait passes a longestMs of -1 when no scan step is coming, which stands for no
// time limit.
EM_ASYNC_JS(void, js_wait_for_input, (int orNextFrame, int longestMs), {
  await Gloam.waitForInput(orNextFrame !== 0, longestMs);
});
// subarray is a view of the program's memory, not a copy: it shows these bytes only while the
// caller's buffer lives.
EM_JS(void, js_add_screenshot, (const std::uint8_t* rgb, int count), {
  Gloam.addScreenshot(HEAPU8.subarray(rgb, rgb + count));
});
EM_JS(int, js_replay_size, (), { return Gloam.replayBytes ? Gloam.replayBytes.length : -1; });
EM_JS(void, js_replay_copy, (char* into), { HEAPU8.set(Gloam.replayBytes, into); });
EM_JS(void, js_record_line, (const char* line, int length), {
  Gloam.recordLine(UTF8ToString(line, length));
});
EM_JS(void, js_game_ended, (int exitCode), { Gloam.gameEnded(exitCode); });
EM_ASYNC_JS(void, js_offer_play_again, (const char* creditLine, const char* spoken), {
  await Gloam.offerPlayAgain(UTF8ToString(creditLine), UTF8ToString(spoken));
});
EM_ASYNC_JS(void, js_sleep, (int milliseconds), { await Gloam.sleep(milliseconds); });
// clang-format on

}  // namespace

Size CanvasPixels() {
  int size[2] = {};
  js_canvas_pixels(size);
  return Size{size[0], size[1]};
}

bool NextPointerEvent(PointerEvent& event) {
  int e[6] = {};
  if (js_next_pointer(e) == 0) return false;
  // The masks keep the three button bits and hold the kind to 0 to 3, the four values of Kind.
  event = PointerEvent{
      e[0], e[1], static_cast<std::uint16_t>(e[2] & 7), static_cast<PointerEvent::Kind>(e[3] & 3),
      e[4], e[5]};
  return true;
}

bool NextCommand(int& command) {
  command = js_next_command();
  return command >= 0;
}

void Show(const RgbaFrame& frame, const ChangedRect& changed) {
  js_show(frame.Bytes(), changed.x, changed.y, changed.width, changed.height, frame.Lit() ? 1 : 0);
}
void ShowSystemPointer(bool shown) { js_show_system_pointer(shown ? 1 : 0); }

void SetClick(std::span<const std::int16_t> samples, int sampleRate) {
  js_set_click(samples.data(), static_cast<int>(samples.size()), sampleRate);
}
void Click() { js_click(); }

// Ids go over as doubles, exact far beyond any game's count of words.
void QueueSpeech(std::uint64_t id, std::string_view words, std::chrono::milliseconds pause) {
  // A string_view need not end in a zero, and UTF8ToString without a length reads up to one.
  const std::string text(words);
  js_queue_speech(static_cast<double>(id), text.c_str(), static_cast<int>(pause.count()));
}
void DropSpeech(std::uint64_t id) { js_drop_speech(static_cast<double>(id)); }
void CutSpeech() { js_cut_speech(); }
SpeechProgress SpeechNow() {
  double now[2] = {};
  js_speech_now(now);
  SpeechProgress progress{static_cast<std::uint64_t>(now[0]), std::nullopt};
  // A negative elapsed means the words have not begun, while 0 means they just have. Fractions of
  // a millisecond are cut off: 12.7 gives 12.
  if (now[1] >= 0) progress.elapsed = std::chrono::milliseconds{static_cast<std::int64_t>(now[1])};
  return progress;
}
bool HasSpeech() { return js_has_speech() != 0; }
bool ReadAloudToggled() { return js_read_aloud_toggled() != 0; }
void ShowReadAloud(bool on) { js_show_read_aloud(on ? 1 : 0); }
std::optional<std::chrono::milliseconds> ScanStepChanged() {
  const int ms = js_scan_step_changed();
  // Zero has to get through, as it turns scanning off; only a negative number means no change.
  if (ms < 0) return std::nullopt;
  return std::chrono::milliseconds{ms};
}
std::optional<bool> ReadAloudShown() {
  const int shown = js_read_aloud_shown();
  if (shown < 0) return std::nullopt;
  return shown != 0;
}

void WaitForInput(bool orNextFrame, int longestMs) {
  js_wait_for_input(orNextFrame ? 1 : 0, longestMs);
}
void Sleep(int milliseconds) { js_sleep(milliseconds); }

void AddScreenshot(std::span<const std::uint8_t> rgb) {
  js_add_screenshot(rgb.data(), static_cast<int>(rgb.size()));
}
std::optional<std::string> ReplayBytes() {
  // The size is asked first because the string must be that long before the copy. A size of -1
  // means no replay, and js_replay_copy must not run then; 0 is an empty one.
  const int size = js_replay_size();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  js_replay_copy(bytes.data());
  return bytes;
}
void RecordLine(std::string_view line) {
  js_record_line(line.data(), static_cast<int>(line.size()));
}

void GameEnded(int exitCode) { js_game_ended(exitCode); }
void OfferPlayAgain(std::string_view creditLine, std::string_view spokenCredit) {
  const std::string line(creditLine), spoken(spokenCredit);
  js_offer_play_again(line.c_str(), spoken.c_str());
}

int ChosenLanguage() { return js_chosen_language(); }

}  // namespace platform::web::page

// For the page: where the picture goes in a canvas of this many device
// pixels (x, y, width, height) and the whole multiple it is first scaled to,
// so that the page lays it out by the same arithmetic the pointer is mapped
// with. The answer holds until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const int* gloam_layout(int pixelWidth, int pixelHeight) {
  constexpr int kMaxFactor = 8;
  // Static, because the page reads the five numbers from memory after the function has returned.
  static int answer[5];
  // WebPlatform::TakePointerEvents makes the same call with the canvas's size; changing only one
  // would draw the picture where clicks do not land.
  const platform::Rect box = platform::LetterboxRect({pixelWidth, pixelHeight}, false);
  answer[0] = box.x;
  answer[1] = box.y;
  answer[2] = box.width;
  answer[3] = box.height;
  answer[4] = platform::PrescaleFactor(box, kMaxFactor);
  return answer;
}
