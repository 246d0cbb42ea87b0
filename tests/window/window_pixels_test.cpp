// What reaches a real X window equals the picture: on Xvfb the window is
// drawn by the processor, so the game scales into the window's pixels and
// sends only the rectangles that changed. After each change of a sequence
// (the arrow, a figure, a whole new picture, a resize) the window's pixels,
// read back from the X server, must be the whole picture drawn afresh.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/common/scaled_picture.h"
#include "backends/sdl/game_window.h"
#include "window/xvfb_server.h"

// Xlib's macros (None, Bool) after every header that has those names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::sdl {
namespace {

struct CloseDisplay {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The window's pixels as the X server holds them, 0xFFRRGGBB.
std::vector<std::uint32_t> ReadBack(Display* display, ::Window window, Size size) {
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(size.width),
                            static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
  std::vector<std::uint32_t> pixels;
  if (image == nullptr) return pixels;
  pixels.reserve(static_cast<std::size_t>(size.width * size.height));
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::vector<std::uint32_t> Expected(const Frame& frame, Size size) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width * size.height));
  const Rect box = LetterboxRect(size, false);
  ScaledPicture().Draw(frame, PixelTarget{pixels.data(), size.width, size},
                       ScaleChoice{box, PrescaleFactor(box, 64), true});
  return pixels;
}

void Fill(Frame& frame, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) frame[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
  }
}

TEST(WindowPixels, TheWindowShowsEveryChangeOfThePicture) {
  std::string why;
  std::optional<window::XvfbServer> server = window::XvfbServer::Start(why);
  if (!server) GTEST_SKIP() << why;
  setenv("DISPLAY", server->Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    WindowStart start;
    start.scale = 2;
    GameWindow window(start);
    ASSERT_TRUE(window.DrawsItself()) << "Xvfb has no graphics card, yet the renderer was kept";
    window.Show();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window.Handle(), &info)) << SDL_GetError();
    const std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(server->Display().c_str()));
    ASSERT_TRUE(display);

    auto frame = std::make_unique<Frame>();
    for (int i = 0; i < kSurfaceBytes; ++i) {
      (*frame)[static_cast<std::size_t>(i)] =
          0xFF000000u | static_cast<std::uint32_t>((i * 2654435761u) >> 8 & 0xFFFFFFu);
    }
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"the first picture", [] {}},
        {"the arrow", [&] { DrawArrow(*frame, 200, 120); }},
        {"a figure and the arrow at the edge",
         [&] {
           Fill(*frame, 40, 120, 55, 170, 0xFF202020u);
           DrawArrow(*frame, 318, 198);
         }},
        {"a new room", [&] { Fill(*frame, 0, 0, 319, 199, 0xFF336699u); }},
        {"a pixel in each corner",
         [&] {
           for (const int at :
                {0, kScreenWidth - 1, kSurfaceBytes - kScreenWidth, kSurfaceBytes - 1}) {
             (*frame)[static_cast<std::size_t>(at)] = 0xFFFFFF00u;
           }
         }},
        {"a resize",
         [&] {
           SDL_SetWindowSize(window.Handle(), 700, 500);
           window.Forget();
         }},
        {"a line after the resize", [&] { Fill(*frame, 10, 100, 300, 100, 0xFFFF0000u); }},
    };
    for (const auto& [what, step] : steps) {
      step();
      Size size;
      for (int tries = 0; tries < 100; ++tries) {
        SDL_PumpEvents();
        window.Present(*frame);
        SDL_GetWindowSizeInPixels(window.Handle(), &size.width, &size.height);
        const std::vector<std::uint32_t> shown =
            ReadBack(display.get(), info.info.x11.window, size);
        if (shown == Expected(*frame, size)) break;
        SDL_Delay(20);
        ASSERT_LT(tries, 99) << "the window never showed the picture after " << what;
      }
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace platform::sdl
