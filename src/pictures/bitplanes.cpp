#include "pictures/bitplanes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace pictures {
namespace {

// For each plane byte, its eight pixels' bits (0 or 1) as eight bytes in
// memory order, leftmost pixel first. Each byte holds at most 1, so shifting
// the whole word by the plane number never carries into the next pixel.
using PixelBits = std::uint64_t;

constexpr std::array<PixelBits, 256> kSpread = [] {
  std::array<PixelBits, 256> table{};
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned m = 0; m < 8; ++m) {
      const unsigned byte = std::endian::native == std::endian::little ? m : 7 - m;
      table[value] |= PixelBits{(value >> (7 - m)) & 1u} << (8 * byte);
    }
  }
  return table;
}();

// The group's two halves written out in the loop itself: the page's
// smallest build inlines only what says inline, and a call per eight pixels
// costs as much as the lookups.
void DecodeGroups(const std::uint8_t* in, std::uint8_t* out, std::size_t groups) {
  for (std::size_t group = 0; group < groups; ++group, in += 8, out += 16) {
    const PixelBits high =
        kSpread[in[0]] | (kSpread[in[2]] << 1) | (kSpread[in[4]] << 2) | (kSpread[in[6]] << 3);
    const PixelBits low =
        kSpread[in[1]] | (kSpread[in[3]] << 1) | (kSpread[in[5]] << 2) | (kSpread[in[7]] << 3);
    std::memcpy(out, &high, 8);
    std::memcpy(out + 8, &low, 8);
  }
}

}  // namespace

void DecodeBitplanes(std::span<const std::uint8_t, kPlanarBytes> source,
                     std::span<std::uint8_t, kChunkyBytes> destination) {
  DecodeGroups(source.data(), destination.data(), kPlanarBytes / 8);
}

void DecodeBitplaneRow(std::span<const std::uint8_t> planar, std::span<std::uint8_t> pixels) {
  const std::size_t whole = std::min(pixels.size() / 16, planar.size() / 8);
  DecodeGroups(planar.data(), pixels.data(), whole);
  const std::size_t rest = std::min<std::size_t>(pixels.size() - 16 * whole, 16);
  if (rest == 0 || planar.size() < 8 * (whole + 1)) return;
  std::array<std::uint8_t, 16> last{};
  DecodeGroups(planar.data() + 8 * whole, last.data(), 1);
  std::copy_n(last.begin(), rest, pixels.begin() + static_cast<std::ptrdiff_t>(16 * whole));
}

void EncodeBitplanes(std::span<const std::uint8_t> chunky, std::span<std::uint8_t> planar) {
  const std::size_t groups = std::min(chunky.size() / 16, planar.size() / 8);
  for (std::size_t group = 0; group < groups; ++group) {
    const std::uint8_t* in = chunky.data() + 16 * group;
    std::uint8_t* out = planar.data() + 8 * group;
    for (unsigned plane = 0; plane < 4; ++plane) {
      unsigned word = 0;
      for (unsigned m = 0; m < 16; ++m) word = (word << 1) | ((in[m] >> plane) & 1u);
      out[2 * plane] = static_cast<std::uint8_t>(word >> 8);
      out[2 * plane + 1] = static_cast<std::uint8_t>(word);
    }
  }
}

}  // namespace pictures
