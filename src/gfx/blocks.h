#pragma once
// Picture blocks: rectangles of pixels on the heap, grabbed from the draw
// target and drawn, clipped, onto the blit target. Opaque: colour 0 is a
// colour like any other.
#include <cstdint>
#include <memory>
#include <vector>

namespace gfx {

struct PictureBlock {
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::vector<std::uint8_t> pixels;  // width x height, rows from the top
};

// The one owner of a block. Empty means "holds no block".
using BlockHandle = std::unique_ptr<PictureBlock>;

// width x height pixels (contents unspecified: zero here). Out of memory ends
// the program with error 203.
BlockHandle NewBlock(std::uint16_t width, std::uint16_t height);
void FreeBlock(BlockHandle& block);

// Unguarded primitives, reached through the guarded operations below.
// A capture copies only the part of its rectangle inside the surface.
void CaptureBlock(std::int16_t x, std::int16_t y, PictureBlock& block);
void BlitClipped(std::int16_t x, std::int16_t y, const PictureBlock& block);

// A new block of (x2 - x1 + 1) x (y2 - y1 + 1) captured at (x1, y1).
BlockHandle GrabBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// Captures the rectangle of the block's own size at (x, y) into it.
void SaveBlock(std::int16_t x, std::int16_t y, PictureBlock& block);
void SaveBlock(std::int16_t x, std::int16_t y, BlockHandle& block);
// Draws the block with its top-left pixel at (x, y), clipped to the surface.
void DrawBlock(std::int16_t x, std::int16_t y, const PictureBlock& block);
void DrawBlock(std::int16_t x, std::int16_t y, const BlockHandle& block);

}  // namespace gfx
