/*
 * Converts each pixel to RGBA byte order, stores it over the kept copy where it differs, and grows
 * one bounding rectangle round the differences.
 */
#include "backends/common/rgba_frame.h"

#include <bit>

namespace platform {
namespace {

// 0xAARRGGBB as the word whose bytes in memory are R, G, B, A.
constexpr std::uint32_t InMemoryOrder(std::uint32_t argb) {
  if constexpr (std::endian::native == std::endian::little) {
    // 0x11223344 becomes 0x11443322, which lies in memory as 22 33 44 11.
    return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
  } else {
    return (argb << 8) | (argb >> 24);
  }
}

}  // namespace

ChangedRect RgbaFrame::Take(const Frame& frame) {
  int left = kScreenWidth, right = -1, top = -1, bottom = -1;
  std::uint32_t anyColour = 0;
  for (int y = 0, i = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x, ++i) {
      const std::uint32_t argb = frame[static_cast<std::size_t>(i)];
      anyColour |= argb;
      const std::uint32_t rgba = InMemoryOrder(argb);
      std::uint32_t& kept = pixels_[static_cast<std::size_t>(i)];
      if (kept == rgba) continue;
      kept = rgba;
      if (x < left) left = x;
      if (x > right) right = x;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  // Alpha is masked out, or opaque black would count as lit.
  lit_ = (anyColour & 0x00FFFFFFu) != 0;
  // right is still -1 only if no pixel differed.
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace platform
