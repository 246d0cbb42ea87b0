#pragma once
// Surfaces and the two draw targets, fills, outlines and the cursor guard.
// Fills, outlines and text draw on the draw target; DrawBlock draws on the
// blit target; SetDrawTarget sets both.
#include <cstdint>
#include <memory>

#include "platform/screen.h"

namespace gfx {

using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::kSurfaceBytes;
using platform::Surface;

// A draw target names a surface: the screen or an off-screen buffer.
using DrawTarget = Surface*;

// An owned off-screen surface (64000 bytes on the heap; out of memory ends
// the program with error 203).
std::unique_ptr<Surface> NewSurface();

DrawTarget ScreenBase();         // the platform's screen
DrawTarget CurrentDrawTarget();  // null until EnterGraphicsMode
DrawTarget CurrentBlitTarget();  // the screen from program start

// cursorShown 0, draw target the screen, display in graphics mode.
void EnterGraphicsMode();
// Text mode again (the first half of QuitProgram).
void LeaveGraphicsMode();
void SetDrawTarget(DrawTarget target);
void SetBlitTarget(DrawTarget target);

// Pixels outside the surface are never touched: rectangles are clipped,
// pixels outside are ignored.
void ClearScreen();
void ClearRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void FrameRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::uint8_t colour);
void PutPixel(std::int16_t x, std::int16_t y, std::uint8_t colour);

// The pointer as the game sees it: only these two change cursorShown, and
// they call the platform only when it changes.
void HideCursor();
void ShowCursor();
bool CursorShown();

// Hides the pointer through the platform while a drawing routine works,
// when and only when cursorShown is set.
class CursorGuard {
 public:
  CursorGuard();
  ~CursorGuard();
  CursorGuard(const CursorGuard&) = delete;
  CursorGuard& operator=(const CursorGuard&) = delete;
};

// Back to the state of program start (tests run many games in one process).
void ResetGraphicsState();

}  // namespace gfx
