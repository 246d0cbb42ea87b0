/*
 * Fits the game picture into a window or page and turns pointer positions back into game pixels.
 * LetterboxRect does the fitting, and InitialWindowSize reuses it when the default size is too big
 * for the desktop. The rectangle is in renderer pixels, so MapMouseToGame and OverPicture convert
 * window points with ToPixels before comparing. Nothing is kept between calls: after a resize the
 * caller must pass fresh sizes and a fresh rectangle.
 */
#include "platform/view_geometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/surface.h"

namespace platform {
namespace {

constexpr int kDefaultScale = 3;

// One window coordinate in renderer pixels; 64-bit so huge windows cannot
// overflow.
std::int64_t ToPixels(int points, int windowPoints, int outputPixels) {
  if (windowPoints <= 0) return points;
  return static_cast<std::int64_t>(points) * outputPixels / windowPoints;
}

// The game column (or row) of a pixel offset into a span, clamped to the span.
std::uint16_t ToGame(std::int64_t offset, int span, int gameSize) {
  // An empty span would divide by zero below. Over a 960-pixel span, offset 959 gives column 959 *
  // 320 / 960 = 319; offset 960 would give 320, so the cap returns the last column.
  if (span <= 0 || offset < 0) return 0;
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
  // Full width is tried first: 1000 x 600 at 4:3 would need height 750, so height becomes 600,
  // width 800 and x 100.
  std::int64_t height = w * aspect.height / aspect.width;
  if (height > h) {
    height = h;
    width = h * aspect.width / aspect.height;
  }
  return Rect{static_cast<int>((w - width) / 2), static_cast<int>((h - height) / 2),
              static_cast<int>(width), static_cast<int>(height)};
}

Size InitialWindowSize(int scale, bool squarePixels, Size usableArea) {
  const Aspect aspect = PictureAspect(squarePixels);
  // Width 320 per step; the height follows the picture's proportions.
  const auto sized = [&](int factor) {
    const int width = factor * kScreenWidth;
    return Size{width, width * aspect.height / aspect.width};
  };
  if (scale > 0) return sized(scale);
  const Size wanted = sized(kDefaultScale);
  if (usableArea.width <= 0 || usableArea.height <= 0) return wanted;
  if (wanted.width <= usableArea.width && wanted.height <= usableArea.height) return wanted;
  const Rect fit = LetterboxRect(usableArea, squarePixels);
  // A usable area of 1 x 1 gives a fitted height of 1 * 3 / 4 = 0, hence the floor of 1.
  return Size{std::max(fit.width, 1), std::max(fit.height, 1)};
}

int PrescaleFactor(Rect letterbox, int maxFactor) {
  const int k = std::min(letterbox.width / kScreenWidth, letterbox.height / kScreenHeight);
  // std::clamp needs ordered bounds, so maxFactor is raised to at least 1. A letterbox narrower
  // than 320 gives k = 0, which becomes 1.
  return std::clamp(k, 1, std::max(maxFactor, 1));
}

GamePoint MapMouseToGame(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX,
                         int mouseY) {
  const std::int64_t px = ToPixels(mouseX, windowPoints.width, outputPixels.width);
  const std::int64_t py = ToPixels(mouseY, windowPoints.height, outputPixels.height);
  return GamePoint{ToGame(px - letterbox.x, letterbox.width, kScreenWidth),
                   ToGame(py - letterbox.y, letterbox.height, kScreenHeight)};
}

bool OverPicture(Size windowPoints, Size outputPixels, Rect letterbox, int mouseX, int mouseY) {
  const std::int64_t px = ToPixels(mouseX, windowPoints.width, outputPixels.width);
  const std::int64_t py = ToPixels(mouseY, windowPoints.height, outputPixels.height);
  return px >= letterbox.x && px < static_cast<std::int64_t>(letterbox.x) + letterbox.width &&
         py >= letterbox.y && py < static_cast<std::int64_t>(letterbox.y) + letterbox.height;
}

}  // namespace platform
