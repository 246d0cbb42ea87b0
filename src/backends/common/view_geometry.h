#pragma once
// Where the 320 x 200 picture sits in the window or the page and which game
// pixel the pointer is over. Pure arithmetic, shared by the backends that
// show the picture, and checked against a table of view shapes.
#include <cstdint>
#include <optional>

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

// How the window starts: the command line's choices, laid over the
// settings the player left the game with.
struct WindowStart {
  int scale = 0;              // --scale N; 0 when not given
  std::optional<Size> saved;  // the size the player last left the window at
  bool squarePixels = false;
  bool integerScaling = false;
  bool fullscreen = false;
};

struct WindowChoice {
  Size size;
  bool clamped = false;  // the scale asked for did not fit: a smaller size was taken
  bool operator==(const WindowChoice&) const = default;
};

// The window size to start with, never larger than the desktop's usable area
// (when that is known, i.e. not 0 x 0):
// - a scale N asks for N x 320 by N x 240 (N x 200 with square pixels), or
//   the largest whole scale below it that fits, or failing even 1 the
//   largest size of those proportions that fits;
// - else the size saved, each side cut to the usable area;
// - else with integer scaling the largest whole-number picture that fits;
// - else 3 x 320 by 3 x 240, shrunk to the largest size of those
//   proportions that fits.
WindowChoice InitialWindowSize(const WindowStart& request, Size usableArea);

// Where a window of this size opens: centred in the usable area, its top
// left corner never outside it.
Rect PlaceWindow(Rect usableArea, Size window);

// Integer scaling: whole-number horizontal and vertical scales. The largest
// vertical scale that fits, with the horizontal scale that brings y / x
// nearest the pixels' own ratio (1.2 at 4:3, 1 for square pixels), then the
// vertical scale nearest that ratio again where the width held the first
// back: 4 x 5 on a 1920 x 1080 screen, 5 x 6 on 1920 x 1200, 3 x 3 on 1280 x
// 720. At least 1 x 1.
struct IntegerScales {
  int x = 1;
  int y = 1;
  bool operator==(const IntegerScales&) const = default;
};
IntegerScales ChooseIntegerScales(Size area, bool squarePixels);

// The picture at those scales, centred in the renderer's output.
Rect IntegerScaledRect(Size output, bool squarePixels);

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
