/*
 * Works out in integer arithmetic how large the window starts, where the picture sits in it and
 * which game pixel a mouse point falls on. PictureAspect feeds the letterbox, the starting size
 * and the integer scales, so they agree on the proportions. The picture rectangles are in output
 * pixels, so the mouse functions convert window points to those before comparing. Nothing is kept
 * between calls.
 */
#include "backends/common/view_geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/screen.h"

namespace platform {
namespace {

constexpr int kDefaultScale = 3;

// One window coordinate in renderer pixels; 64-bit so huge windows cannot
// overflow.
std::int64_t ToPixels(int points, int windowPoints, int outputPixels) {
  // Without a known window size, points are taken as pixels, which also avoids dividing by zero.
  if (windowPoints <= 0) return points;
  return static_cast<std::int64_t>(points) * outputPixels / windowPoints;
}

// The game column (or row) of a pixel offset into a span, clamped to the span.
std::uint16_t ToGame(std::int64_t offset, int span, int gameSize) {
  if (span <= 0 || offset < 0) return 0;
  // With a span of 960 for 320 columns, offset 959 gives column 319; offsets past the end are cut
  // to that column too.
  const std::int64_t cell = offset * gameSize / span;
  return static_cast<std::uint16_t>(std::min<std::int64_t>(cell, gameSize - 1));
}

}  // namespace

Aspect PictureAspect(bool squarePixels) {
  return squarePixels ? Aspect{kScreenWidth, kScreenHeight} : Aspect{4, 3};
}

Rect LetterboxRect(Size output, bool squarePixels) {
  const Aspect aspect = PictureAspect(squarePixels);
  const std::int64_t w = std::max(output.width, 0);
  const std::int64_t h = std::max(output.height, 0);
  std::int64_t width = w;
  // Tries the full width first. At 4:3 a 1920 x 1080 output would need a height of 1440, so the
  // height becomes 1080, the width 1440, and x is 240.
  std::int64_t height = w * aspect.height / aspect.width;
  if (height > h) {
    height = h;
    width = h * aspect.width / aspect.height;
  }
  return Rect{static_cast<int>((w - width) / 2), static_cast<int>((h - height) / 2),
              static_cast<int>(width), static_cast<int>(height)};
}

WindowChoice InitialWindowSize(const WindowStart& request, Size usableArea) {
  const Aspect aspect = PictureAspect(request.squarePixels);
  // Width 320 per step; the height follows the picture's proportions.
  const auto sized = [&](int factor) {
    const int width = factor * kScreenWidth;
    return Size{width, width * aspect.height / aspect.width};
  };
  const bool known = usableArea.width > 0 && usableArea.height > 0;
  // An unknown usable area accepts any size, so nothing is shrunk or marked as clamped.
  const auto fits = [&](Size size) {
    return !known || (size.width <= usableArea.width && size.height <= usableArea.height);
  };
  const auto shrunk = [&](Size wanted) {
    if (fits(wanted)) return wanted;
    const Rect fit = LetterboxRect(usableArea, request.squarePixels);
    return Size{std::max(fit.width, 1), std::max(fit.height, 1)};
  };

  if (request.scale > 0) {
    int scale = request.scale;
    while (scale > 1 && !fits(sized(scale))) --scale;
    // The flag tests the scale asked for, not the reduced one, which may well fit.
    return WindowChoice{shrunk(sized(scale)), !fits(sized(request.scale))};
  }
  if (request.saved && request.saved->width > 0 && request.saved->height > 0) {
    Size size = *request.saved;
    if (known)
      size = Size{std::min(size.width, usableArea.width), std::min(size.height, usableArea.height)};
    return WindowChoice{size, false};
  }
  if (request.integerScaling && known) {
    const IntegerScales k = ChooseIntegerScales(usableArea, request.squarePixels);
    return WindowChoice{shrunk(Size{k.x * kScreenWidth, k.y * kScreenHeight}), false};
  }
  return WindowChoice{shrunk(sized(kDefaultScale)), false};
}

Rect PlaceWindow(Rect usableArea, Size window) {
  // A window larger than the area gets offset 0 and runs over the right or bottom edge instead of
  // the top left.
  const int x = usableArea.x + std::max((usableArea.width - window.width) / 2, 0);
  const int y = usableArea.y + std::max((usableArea.height - window.height) / 2, 0);
  return Rect{x, y, window.width, window.height};
}

IntegerScales ChooseIntegerScales(Size area, bool squarePixels) {
  const Aspect aspect = PictureAspect(squarePixels);
  // The pixel's height over its width as a fraction: 6/5 at 4:3.
  const int num = aspect.height * kScreenWidth;
  const int den = aspect.width * kScreenHeight;
  const auto nearest = [](std::int64_t a, std::int64_t b) {  // a / b rounded
    return static_cast<int>((2 * a + b) / (2 * b));
  };
  const int maxX = std::max(area.width / kScreenWidth, 1);
  const int maxY = std::max(area.height / kScreenHeight, 1);
  // For 1920 x 1080 at 4:3, num / den is 960 / 800 and the limits are 6 and 5: x is 4000 / 960,
  // rounded to 4, then y is 3840 / 800, rounded to 5.
  const int x = std::clamp(nearest(std::int64_t{maxY} * den, num), 1, maxX);
  const int y = std::clamp(nearest(std::int64_t{x} * num, den), 1, maxY);
  return IntegerScales{x, y};
}

Rect IntegerScaledRect(Size output, bool squarePixels) {
  const IntegerScales k = ChooseIntegerScales(output, squarePixels);
  const int width = k.x * kScreenWidth;
  const int height = k.y * kScreenHeight;
  // In an output smaller than the picture at 1 x 1 the offsets turn negative, and the picture is
  // cut on both sides.
  return Rect{(output.width - width) / 2, (output.height - height) / 2, width, height};
}

int PrescaleFactor(Rect letterbox, int maxFactor) {
  // The tighter direction decides: a 1440 x 1080 letterbox allows 4 across and 5 down, so the
  // factor is 4 unless maxFactor is lower.
  const int k = std::min(letterbox.width / kScreenWidth, letterbox.height / kScreenHeight);
  return std::clamp(k, 1, std::max(maxFactor, 1));
}

GamePoint MapMouseToGame(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX,
                         int mouseY) {
  const std::int64_t px = ToPixels(mouseX, windowPoints.width, outputPixels.width);
  const std::int64_t py = ToPixels(mouseY, windowPoints.height, outputPixels.height);
  // In a window 640 points wide with 1280 pixels and a letterbox at x 160, width 960, point 100 is
  // pixel 200, offset 40 and game column 13.
  return GamePoint{ToGame(px - letterbox.x, letterbox.width, kScreenWidth),
                   ToGame(py - letterbox.y, letterbox.height, kScreenHeight)};
}

bool OverPicture(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX, int mouseY) {
  const std::int64_t px = ToPixels(mouseX, windowPoints.width, outputPixels.width);
  const std::int64_t py = ToPixels(mouseY, windowPoints.height, outputPixels.height);
  // The right and bottom edges are exclusive, so a point exactly at x + width is already on the
  // bar.
  return px >= letterbox.x && px < static_cast<std::int64_t>(letterbox.x) + letterbox.width &&
         py >= letterbox.y && py < static_cast<std::int64_t>(letterbox.y) + letterbox.height;
}

}  // namespace platform
