/*
 * Keeps the current draw target, blit target and pointer state, and offers clipped fills and
 * outlines on top of them. Targets are plain pointers and own nothing, so a surface must be
 * replaced as target before it is freed. The fills and outlines write to the draw target, while
 * CurrentBlitTarget serves the block drawing. A cursor guard reads cursorShown on entry and again
 * on exit.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "platform/data_file_errors.h"
#include "platform/platform.h"

namespace gfx {
namespace {

DrawTarget drawTarget = nullptr;
// Empty means the screen: the platform may only be installed after start.
std::optional<DrawTarget> blitTarget;
bool cursorShown = false;

// Fills columns x1..x2 of row y, clipped to the surface.
void FillRow(Surface& surface, int y, int x1, int x2, std::uint8_t colour) {
  if (y < 0 || y >= kScreenHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  if (x1 > x2) return;
  // The row offset is computed only after clipping, so the iterators stay inside the surface; x2
  // is inclusive, hence the + 1 below.
  auto row = surface.begin() + y * kScreenWidth;
  std::fill(row + x1, row + x2 + 1, colour);
}

void SetPixel(Surface& surface, int x, int y, std::uint8_t colour) {
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  surface[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
}

}  // namespace

std::unique_ptr<Surface> NewSurface() {
  try {
    return std::make_unique<Surface>();
  } catch (const std::bad_alloc&) {
    platform::Fail(platform::kOutOfMemory,
                   "cannot allocate " + std::to_string(kSurfaceBytes) + " bytes");
  }
}

DrawTarget ScreenBase() { return &platform::Screen(); }
DrawTarget CurrentDrawTarget() { return drawTarget; }
// An empty optional differs from a stored null: after SetBlitTarget(nullptr) this returns null,
// not the screen.
DrawTarget CurrentBlitTarget() { return blitTarget ? *blitTarget : ScreenBase(); }

void EnterGraphicsMode() {
  // Set directly, without a platform call, so the next ShowCursor does reach the platform.
  cursorShown = false;
  drawTarget = ScreenBase();
  platform::EnterGraphicsMode();
}

void LeaveGraphicsMode() { platform::LeaveGraphicsMode(); }

void SetDrawTarget(DrawTarget target) {
  drawTarget = target;
  // Sets both targets, so a caller that wants them to differ must call SetBlitTarget afterwards.
  SetBlitTarget(target);
}

void SetBlitTarget(DrawTarget target) { blitTarget = target; }

void ClearScreen() {
  CursorGuard guard;
  if (Surface* surface = drawTarget) surface->fill(0);
}

void ClearRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  CursorGuard guard;
  Surface* surface = drawTarget;
  if (surface == nullptr || x1 > x2) return;
  const int top = std::max<int>(y1, 0);
  const int bottom = std::min<int>(y2, kScreenHeight - 1);
  // When y1 is below y2, or the rectangle lies wholly above or below the surface, top exceeds
  // bottom and no row is filled.
  for (int y = top; y <= bottom; ++y) FillRow(*surface, y, x1, x2, 0);
}

void FrameRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint8_t colour) {
  CursorGuard guard;
  Surface* surface = drawTarget;
  if (surface == nullptr || x1 > x2 || y1 > y2) return;
  FillRow(*surface, y1, x1, x2, colour);
  FillRow(*surface, y2, x1, x2, colour);
  // Only the loop's rows are clamped. The edges keep their true x, so a side outside the surface
  // is dropped by SetPixel, not drawn along the border.
  const int top = std::max<int>(y1, 0);
  const int bottom = std::min<int>(y2, kScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    SetPixel(*surface, x1, y, colour);
    SetPixel(*surface, x2, y, colour);
  }
}

// Takes no cursor guard, so hiding the pointer round it is left to the caller.
void PutPixel(std::int16_t x, std::int16_t y, std::uint8_t colour) {
  if (Surface* surface = drawTarget) SetPixel(*surface, x, y, colour);
}

void HideCursor() {
  if (!cursorShown) return;
  platform::MouseHideCursor();
  cursorShown = false;
}

void ShowCursor() {
  if (cursorShown) return;
  platform::MouseShowCursor();
  cursorShown = true;
}

bool CursorShown() { return cursorShown; }

// Nothing inside a guard changes cursorShown, so the show on exit always
// answers the hide on entry.
CursorGuard::CursorGuard() {
  if (cursorShown) platform::MouseHideCursor();
}

CursorGuard::~CursorGuard() {
  if (cursorShown) platform::MouseShowCursor();
}

void ResetGraphicsState() {
  drawTarget = nullptr;
  blitTarget.reset();
  cursorShown = false;
}

}  // namespace gfx
