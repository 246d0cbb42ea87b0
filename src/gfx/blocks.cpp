/*
 * Moves rectangles of pixels between heap blocks and the current targets. Captures read the draw
 * target and blits write the blit target, and both clip each axis through ClipAxis before copying
 * row by row. The grab, save and draw functions add a cursor guard round the unguarded
 * CaptureBlock and BlitClipped.
 */
#include "gfx/blocks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "gfx/surface.h"
#include "platform/data_file_errors.h"

namespace gfx {
namespace {

// Rows a block really holds: never more than its pixel buffer can back.
int UsableRows(const PictureBlock& block) {
  // A block without columns has no rows either; returning here also keeps the division below from
  // dividing by zero.
  if (block.width == 0) return 0;
  const std::size_t rows = block.pixels.size() / block.width;
  return static_cast<int>(std::min<std::size_t>(block.height, rows));
}

// The visible run of one axis: the first block index, the first surface
// index and the count (0 or less: nothing visible).
struct Span {
  int blockFirst;
  int surfaceFirst;
  int count;
};

// With a limit of 320 and a size of 20, position -5 gives {5, 0, 15}: five columns are skipped in
// the block. Position 310 gives {0, 310, 10}, and -20 or 320 gives nothing.
Span ClipAxis(int position, int size, int limit) {
  if (position <= -size || position >= limit) return {0, 0, 0};
  if (position <= 0) return {-position, 0, std::min(size + position, limit)};
  return {0, position, std::min(size, limit - position)};
}

}  // namespace

BlockHandle NewBlock(std::uint16_t width, std::uint16_t height) {
  const std::size_t pixelCount = std::size_t{width} * height;
  const std::string what = "cannot allocate " + std::to_string(4 + pixelCount) + " bytes";
  // Nothing bigger than a surface can be a block.
  if (width > kScreenWidth || height > kScreenHeight) platform::Fail(platform::kOutOfMemory, what);
  try {
    auto block = std::make_unique<PictureBlock>();
    block->width = width;
    block->height = height;
    block->pixels.resize(pixelCount);
    return block;
  } catch (const std::bad_alloc&) {
    platform::Fail(platform::kOutOfMemory, what);
  }
}

void FreeBlock(BlockHandle& block) { block.reset(); }

// Block pixels whose place lies outside the surface keep the values they had, so saving again into
// a used block can leave older pixels there.
void CaptureBlock(std::int16_t x, std::int16_t y, PictureBlock& block) {
  const Surface* surface = CurrentDrawTarget();
  if (surface == nullptr) return;
  const Span rows = ClipAxis(y, UsableRows(block), kScreenHeight);
  const Span columns = ClipAxis(x, block.width, kScreenWidth);
  if (rows.count <= 0 || columns.count <= 0) return;
  for (int i = 0; i < rows.count; ++i) {
    const std::uint8_t* from =
        surface->data() + (rows.surfaceFirst + i) * kScreenWidth + columns.surfaceFirst;
    std::uint8_t* to =
        block.pixels.data() + (rows.blockFirst + i) * block.width + columns.blockFirst;
    std::memcpy(to, from, static_cast<std::size_t>(columns.count));
  }
}

void BlitClipped(std::int16_t x, std::int16_t y, const PictureBlock& block) {
  // Rows first, then columns; either empty leaves the surface untouched.
  const Span rows = ClipAxis(y, UsableRows(block), kScreenHeight);
  if (rows.count <= 0) return;
  const Span columns = ClipAxis(x, block.width, kScreenWidth);
  if (columns.count <= 0) return;
  Surface* surface = CurrentBlitTarget();
  if (surface == nullptr) return;
  // Both pointers start at the first visible pixel. Each then advances by its own full row width,
  // not by the copied count, which skips the clipped columns.
  const std::uint8_t* from =
      block.pixels.data() + rows.blockFirst * block.width + columns.blockFirst;
  std::uint8_t* to = surface->data() + rows.surfaceFirst * kScreenWidth + columns.surfaceFirst;
  for (int i = 0; i < rows.count; ++i) {
    std::memcpy(to, from, static_cast<std::size_t>(columns.count));
    from += block.width;
    to += kScreenWidth;
  }
}

BlockHandle GrabBlock(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  CursorGuard guard;
  // Corners are inclusive: 10 to 19 is 10 wide. Reversed corners give 0, an empty block into which
  // nothing is captured.
  const int width = std::max(x2 - x1 + 1, 0);
  const int height = std::max(y2 - y1 + 1, 0);
  // The widest 16-bit span, -32768 to 32767, is 65536 and would wrap to 0 in the cast. Capped at
  // 65535, it is refused by NewBlock instead.
  BlockHandle block = NewBlock(static_cast<std::uint16_t>(std::min(width, 0xFFFF)),
                               static_cast<std::uint16_t>(std::min(height, 0xFFFF)));
  CaptureBlock(x1, y1, *block);
  return block;
}

void SaveBlock(std::int16_t x, std::int16_t y, PictureBlock& block) {
  CursorGuard guard;
  CaptureBlock(x, y, block);
}

void SaveBlock(std::int16_t x, std::int16_t y, BlockHandle& block) {
  if (block) {
    SaveBlock(x, y, *block);
  } else {
    // With no block, the guard still hides and shows a visible pointer, so the platform gets the
    // same calls as with one.
    CursorGuard guard;
  }
}

void DrawBlock(std::int16_t x, std::int16_t y, const PictureBlock& block) {
  CursorGuard guard;
  BlitClipped(x, y, block);
}

void DrawBlock(std::int16_t x, std::int16_t y, const BlockHandle& block) {
  if (block) {
    DrawBlock(x, y, *block);
  } else {
    CursorGuard guard;
  }
}

}  // namespace gfx
