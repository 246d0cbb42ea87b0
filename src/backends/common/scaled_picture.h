#pragma once
// The picture scaled into a window's own pixels by the game itself, for a
// window drawn without a graphics card: a sharp whole multiple, then smooth
// to the letterbox (or whole scales only), the same look the renderer gives.
// Only what changed since the last frame drawn is drawn again, and the
// rectangles of the window that changed are handed back for sending.
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/common/frame.h"
#include "backends/common/view_geometry.h"

namespace platform {

// 32-bit pixels, 0xXXRRGGBB; pitch counted in pixels.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  Size size;
};

struct ScaleChoice {
  Rect box;            // where the picture goes in the target
  int factor = 1;      // the sharp whole multiple before the smooth rest
  bool smooth = true;  // false: nearest neighbour only (whole scales)
  bool operator==(const ScaleChoice&) const = default;
};

class ScaledPicture {
 public:
  // Draws the frame into the target and returns the target's rectangles
  // that changed. Everything is drawn, the bars too, when the target, its
  // size or the choice differ from the last call, or after Forget.
  std::vector<Rect> Draw(const Frame& frame, const PixelTarget& target, const ScaleChoice& choice);
  // The target lost what it showed: draw everything next time.
  void Forget() { valid_ = false; }

 private:
  // One output column's (or row's) two game pixels and the second's weight
  // out of 256.
  struct Tap {
    int first = 0;
    int second = 0;
    int weight = 0;
  };
  // The output columns (rows) a game column (row) reaches; empty when last < first.
  struct Span {
    int first = 0;
    int last = -1;
  };
  void Prepare(const PixelTarget& target, const ScaleChoice& choice);
  void DrawArea(const Frame& frame, const PixelTarget& target, const Rect& area);
  Rect OutputOf(int gameX1, int gameX2, int gameY1, int gameY2) const;

  bool valid_ = false;
  PixelTarget target_;
  ScaleChoice choice_;
  std::vector<Tap> columns_, rows_;
  std::vector<Span> columnSpans_, rowSpans_;
  std::vector<std::uint32_t> lineA_, lineB_;
  std::unique_ptr<Frame> last_ = std::make_unique<Frame>();
};

}  // namespace platform
