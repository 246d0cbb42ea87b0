#pragma once
// A platform with no machine behind it: the mouse never moves, pauses and
// clicks do nothing. It owns a screen and a palette, counts the pointer,
// mode and palette calls and remembers the screen as it was at the last
// hide and show, for the checks of the graphics and the picture readers,
// and keeps the words for turning reading aloud on and off.
#include <cstdint>

#include "platform/platform.h"
#include "platform/screen.h"

namespace gloamtest {

class NullPlatform : public platform::Platform {
 public:
  void MouseShowCursor() override {
    ++shows;
    screenAtShow = screen;
  }
  void MouseHideCursor() override {
    ++hides;
    screenAtHide = screen;
  }
  std::uint16_t MouseX() override { return 0; }
  std::uint16_t MouseY() override { return 0; }
  std::uint16_t MouseButtons() override { return 0; }
  void Pause(std::uint16_t) override {}
  void Click() override {}
  void EnterGraphicsMode() override { ++graphicsModeEntered; }
  void LeaveGraphicsMode() override { ++graphicsModeLeft; }
  platform::Surface& Screen() override { return screen; }
  void UploadDacPalette(const platform::DacPalette& newPalette) override {
    ++uploads;
    palette = newPalette;
  }
  void MessagesShown() override {}
  void QuitBegins() override {}
  void Say(const platform::Utterance&) override {}
  void SetToggleWords(const platform::ToggleWords& words) override { toggleWords = words; }
  void Offer(std::span<const platform::Target>) override {}

  int DriverCalls() const { return shows + hides; }

  int shows = 0;
  int hides = 0;
  int graphicsModeEntered = 0;
  int graphicsModeLeft = 0;
  int uploads = 0;
  platform::Surface screen{};
  platform::Surface screenAtHide{};
  platform::Surface screenAtShow{};
  platform::DacPalette palette{};
  platform::ToggleWords toggleWords{};
};

}  // namespace gloamtest
