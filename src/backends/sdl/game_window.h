#pragma once
// The window the picture is shown in: letterboxed at the picture's
// proportions, scaled sharp (a whole multiple, nearest neighbour) and then
// smooth to the window's size, or with integer scaling at whole-number
// scales only; and the system pointer hidden over the picture, where our
// own arrow stands for it. Where the graphics card would only be the
// processor drawing (no accelerated renderer, or a software rasterizer),
// the game scales into the window's own pixels and sends what changed.
#include <SDL.h>

#include <optional>
#include <string>

#include "backends/common/frame.h"
#include "backends/common/present_pacing.h"
#include "backends/common/scaled_picture.h"
#include "backends/common/view_geometry.h"
#include "backends/sdl/sdl_handles.h"

namespace platform::sdl {

// What the window tests and the window manager know it by.
inline constexpr const char* kWindowTitle = "Gloambeast";

class GameWindow {
 public:
  // Opens the window hidden; throws DisplayError.
  explicit GameWindow(const WindowStart& start);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  void Show();
  void ToggleFullscreen();
  void LeaveFullscreen();
  bool Fullscreen() const;
  // The window's size in points, when it is not fullscreen.
  std::optional<Size> WindowedSize() const;
  void SetTitle(const std::string& title);
  // Sends the frame to the window (a minimised window shows nothing).
  void Present(const Frame& frame);
  // The window lost what it showed (exposed, resized): send it all again.
  void Forget() { scaled_.Forget(); }
  // Whether the game scales into the window's pixels itself.
  bool DrawsItself() const { return drawsItself_; }
  // After the renderer lost its textures (SDL_RENDER_DEVICE_RESET); false
  // if the picture's texture cannot be made again.
  bool RecreateTextures();
  // The display may have changed: read its refresh rate again.
  void UpdatePresentInterval();
  SteadyClock::duration PresentInterval() const { return presentInterval_; }

  // The game pixel under a window point, clamped to the picture.
  GamePoint ToGame(int mouseX, int mouseY) const;
  // The game pixel under a finger, given as a share of the window's width
  // and height.
  GamePoint TouchToGame(float x, float y) const;
  // Hides the system pointer over the picture, shows it over the bars.
  void UpdateSystemPointer(int mouseX, int mouseY);

  SDL_Window* Handle() const { return window_.get(); }

 private:
  Size WindowPoints() const;
  Size OutputPixels() const;
  void EnsureTarget(int factor);
  // Where the picture goes in the output: letterboxed, or at whole scales.
  Rect PictureRect(Size output) const;
  void PresentThroughRenderer(const Frame& frame);
  void PresentThroughSurface(const Frame& frame);

  bool squarePixels_;
  bool integerScaling_;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle picture_;  // 320 x 200, streaming, nearest neighbour
  TextureHandle target_;   // 320k x 200k, render target, linear
  bool drawsItself_ = false;
  ScaledPicture scaled_;
  SurfaceHandle converted_;  // for a window whose pixels are not 32-bit XRGB
  int targetFactor_ = 0;
  bool canTarget_ = false;
  int maxFactor_ = 1;
  int systemPointer_ = -1;  // SDL_ENABLE / SDL_DISABLE as last set
  SteadyClock::duration presentInterval_;
};

}  // namespace platform::sdl
