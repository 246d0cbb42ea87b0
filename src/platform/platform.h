#pragma once
// What the game needs of the machine, and nothing more: the mouse, the tick
// pause, the click, the display and its palette, two points where a
// backend may take a screenshot, and what to read aloud. Each backend (see
// src/backends/) implements it; the game cannot tell which one runs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/screen.h"

namespace platform {

// One thing to read aloud: the text as the screen shows it (capitals, the
// lines of an answer joined by single spaces) and the words for the voice.
struct Utterance {
  // A pick is the name of the verb or object just clicked: what is said next
  // follows it instead of cutting it short, so the child hears the name of
  // what was clicked and then the answer.
  enum class Kind { Text, Pick };
  std::string shown;
  std::string spoken;
  Kind kind = Kind::Text;
};

// What reading aloud says as the player turns it on and off (the R key, the
// page's speaker button), in the game's language.
struct ToggleWords {
  Utterance on;
  Utterance off;
};

// Something the player can choose where the game waits, for play without a
// pointer: its area (inclusive), the buttons a press on it holds and its
// name as read aloud (an empty name is silent). A choice is a press and a
// release at the area's centre, so the game sees a mouse.
struct Target {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint16_t buttons = 1;
  Utterance name;
  std::uint16_t CentreX() const { return static_cast<std::uint16_t>((x1 + x2) / 2); }
  std::uint16_t CentreY() const { return static_cast<std::uint16_t>((y1 + y2) / 2); }
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The pointer. Show and hide come strictly alternately, starting with a show.
  virtual void MouseShowCursor() = 0;
  virtual void MouseHideCursor() = 0;
  // Each call is a fresh query: column 0-319, row 0-199, button mask
  // (1 left, 2 right, 4 middle).
  virtual std::uint16_t MouseX() = 0;
  virtual std::uint16_t MouseY() = 0;
  virtual std::uint16_t MouseButtons() = 0;

  // Sleeps ticks x 20 ms.
  virtual void Pause(std::uint16_t ticks) = 0;
  // A short click. The sound is only queued: Click returns before it has
  // sounded.
  virtual void Click() = 0;

  // The display: the 320 x 200 picture of palette indices shown with the
  // palette last uploaded. Graphics mode shows it; text mode gives the
  // console back.
  virtual void EnterGraphicsMode() = 0;
  virtual void LeaveGraphicsMode() = 0;
  virtual Surface& Screen() = 0;
  virtual void UploadDacPalette(const DacPalette& palette) = 0;

  // Screenshot points: after each answer in the panel, and as the program ends.
  virtual void MessagesShown() = 0;
  virtual void QuitBegins() = 0;

  // Reads aloud beside the game, if reading aloud is on: returns at once and
  // changes nothing the game sees.
  virtual void Say(const Utterance& utterance) = 0;
  // The words for turning reading aloud on and off, from now on.
  virtual void SetToggleWords(const ToggleWords& words) = 0;

  // What the game is waiting for the player to choose among, until the next
  // offer; none while it is busy. Changes nothing the game sees.
  virtual void Offer(std::span<const Target> targets) = 0;
};

// The one backend of this run. Install before the game starts.
void Install(std::unique_ptr<Platform> backend);
void Uninstall();

// The game's calls: the one way the game reaches the backend, each
// forwarded to the installed one.
void MouseShowCursor();
void MouseHideCursor();
std::uint16_t MouseX();
std::uint16_t MouseY();
std::uint16_t MouseButtons();
void Pause(std::uint16_t ticks);
void Click();
void EnterGraphicsMode();
void LeaveGraphicsMode();
Surface& Screen();
void UploadDacPalette(const DacPalette& palette);
void MessagesShown();
void QuitBegins();
void Say(const Utterance& utterance);
void SetToggleWords(const ToggleWords& words);
void Offer(std::span<const Target> targets);

}  // namespace platform
