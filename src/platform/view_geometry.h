#pragma once
// Where the 320 x 200 picture sits in the window or the page and which game
// pixel the pointer is over. Pure arithmetic, shared by the backends that
// show the picture, and checked against a table of view shapes.
#include <cstdint>

namespace platform {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct GamePoint {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  bool operator==(const GamePoint&) const = default;
};

// The picture's proportions: a VGA monitor stretched 320 x 200 to 4:3 (each
// pixel 1.2 times as tall as wide); square pixels keep 320:200.
struct Aspect {
  int width;
  int height;
};
Aspect PictureAspect(bool squarePixels);

// The largest rectangle of the picture's proportions inside the renderer's
// output, centred, with bars on the other two sides.
Rect LetterboxRect(Size output, bool squarePixels);

// The window size to start with. scale 0 means 3 x (960 x 720, or 960 x 600
// with square pixels) shrunk to the largest size of those proportions that
// fits the desktop's usable area; a scale N asks for N x 320 by N x 240.
Size InitialWindowSize(int scale, bool squarePixels, Size usableArea);

// The integer factor for the sharp first step: the largest k with
// 320k x 200k inside the letterbox rectangle (at least 1, at most maxFactor),
// so that the second, linear step only ever enlarges.
int PrescaleFactor(Rect letterbox, int maxFactor);

// The game pixel under a mouse point. The point comes in window points, the
// letterbox in renderer pixels (they differ on high-DPI displays); points
// over the bars clamp to the nearest edge column or row.
GamePoint MapMouseToGame(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX,
                         int mouseY);

// Whether a window point lies over the picture itself (not over a bar).
bool OverPicture(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX, int mouseY);

}  // namespace platform
