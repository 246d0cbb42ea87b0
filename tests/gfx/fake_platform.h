#pragma once
// A platform for tests: owns a screen and a palette, counts the pointer
// calls and remembers the screen as it was at the last hide and show.
#include <gtest/gtest.h>

#include <memory>

#include "gfx/surface.h"
#include "platform/platform.h"

namespace gloamtest {

class FakePlatform : public platform::Platform {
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
};

// Each test starts as the program does, on a fresh fake screen.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<FakePlatform>();
    fake = backend.get();
    platform::Install(std::move(backend));
    gfx::ResetGraphicsState();
  }
  void TearDown() override {
    gfx::ResetGraphicsState();
    platform::Uninstall();
  }

  platform::Surface& Screen() { return fake->screen; }
  std::uint8_t At(int x, int y) { return fake->screen[static_cast<std::size_t>(y * 320 + x)]; }

  FakePlatform* fake = nullptr;
};

}  // namespace gloamtest
