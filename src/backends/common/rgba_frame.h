#pragma once
// The frame as an RGBA image holds it in memory (R, G, B, A bytes a pixel),
// kept from one frame to the next so that only the rectangle that changed
// need be drawn again. The page shows it straight from the program's memory.
#include <array>
#include <cstdint>

#include "backends/common/frame.h"

namespace platform {

// In game pixels; width and height 0 when nothing changed.
struct ChangedRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ChangedRect&) const = default;
};

class RgbaFrame {
 public:
  // Takes the frame's pixels and says where they differ from the last
  // frame's (all of them, the first time: it starts transparent).
  ChangedRect Take(const Frame& frame);
  // 320 x 200 pixels, four bytes each, row by row.
  const std::uint8_t* Bytes() const {
    return reinterpret_cast<const std::uint8_t*>(pixels_.data());
  }
  // Whether the last frame taken has a pixel that is not black.
  bool Lit() const { return lit_; }

 private:
  std::array<std::uint32_t, kSurfaceBytes> pixels_{};
  bool lit_ = false;
};

}  // namespace platform
