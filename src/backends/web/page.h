#pragma once
// The page around the game: its canvas, its pointer events, its sound and
// what it reports when the game ends. The one place the C++ side calls the
// page's JavaScript (page.js); everything the browser does is there.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backends/common/rgba_frame.h"
#include "backends/common/view_geometry.h"

namespace platform::web::page {

// The canvas's size in device pixels (CSS pixels times the screen's density).
Size CanvasPixels();

// A pointer event: where, in the canvas's device pixels from its top left;
// for a mouse or a pen the buttons held (1 left, 2 right, 4 middle), for a
// finger whether it went down, moved or lifted, and which finger it is; and
// how many milliseconds ago it happened.
struct PointerEvent {
  enum class Kind { Mouse, FingerDown, FingerMove, FingerUp };
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  Kind kind = Kind::Mouse;
  int finger = 0;
  int ageMs = 0;
};
// The oldest event not yet taken; false when there is none.
bool NextPointerEvent(PointerEvent& event);
// The oldest key or game controller command of play without a pointer not
// yet taken, as its number in Command's order; false when there is none.
bool NextCommand(int& command);

// The frame into the canvas, its changed rectangle drawn again; the browser
// shows it at its next paint.
void Show(const RgbaFrame& frame, const ChangedRect& changed);
// The system pointer over the canvas: hidden where our arrow stands for it.
void ShowSystemPointer(bool shown);

// The click's samples, once; then each Click plays them (silent until the
// first press lets the page make sound).
void SetClick(std::span<const std::int16_t> samples, int sampleRate);
void Click();

// Speaks the words with the browser's speech after everything queued
// before, pause after the last ended; returns at once.
void QueueSpeech(std::uint64_t id, std::string_view words, std::chrono::milliseconds pause);
// Queued words not begun are not said.
void DropSpeech(std::uint64_t id);
// Stops the words being said and forgets those queued.
void CutSpeech();
struct SpeechProgress {
  std::uint64_t first = 0;                           // the oldest words not ended; 0: none
  std::optional<std::chrono::milliseconds> elapsed;  // since they began, if they have
};
SpeechProgress SpeechNow();
// Whether the browser can speak at all.
bool HasSpeech();
// The speaker button or the R key was pressed since the last call.
bool ReadAloudToggled();
// The speaker button shows whether reading aloud is on; the next game
// starts as the last one left it.
void ShowReadAloud(bool on);
// The page's one-switch setting changed since the last call: none if not;
// else the scan's new step, or zero for no scanning.
std::optional<std::chrono::milliseconds> ScanStepChanged();
// What the button last showed; none before the first game.
std::optional<bool> ReadAloudShown();

// Gives the browser its turn: until the next pointer event, key or page
// change, or also the next animation frame, or (in any case) at most
// longestMs.
void WaitForInput(bool orNextFrame, int longestMs);
// Gives the browser its turn for this long (0: just once).
void Sleep(int milliseconds);

// The replay the page fetched for --replay, its bytes as they came; none
// when it could not be had.
std::optional<std::string> ReplayBytes();
// The next line of --record's recording, which the page offers as it grows.
void RecordLine(std::string_view line);

// A screenshot's 192,000 RGB bytes, for the replay's result.
void AddScreenshot(std::span<const std::uint8_t> rgb);
// The game has ended with this exit code: the page publishes its result.
void GameEnded(int exitCode);
// Shows the credit line and the "Play again" button, and waits for a press;
// reading aloud says the credit (in the voice's words) and the button.
void OfferPlayAgain(std::string_view creditLine, std::string_view spokenCredit);
// The language the page's choice asks for the next game, as an index into
// kLanguageCodes.
int ChosenLanguage();

}  // namespace platform::web::page
