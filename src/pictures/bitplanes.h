#pragma once
// Atari ST low-resolution bit planes <-> one palette index per pixel.
// 16-pixel groups of four big-endian plane words, plane 0 first, leftmost
// pixel in the most significant bit; index = p0 + 2 p1 + 4 p2 + 8 p3.
#include <cstddef>
#include <cstdint>
#include <span>

namespace pictures {

inline constexpr std::size_t kPlanarBytes = 32000;
inline constexpr std::size_t kChunkyBytes = 64000;

// Converts all 4000 groups.
void DecodeBitplanes(std::span<const std::uint8_t, kPlanarBytes> source,
                     std::span<std::uint8_t, kChunkyBytes> destination);

// One row of a sheet: the first pixels.size() pixels of the groups in
// planar, which holds at least as many whole groups as they cover (pixels
// past what it holds are left as they were).
void DecodeBitplaneRow(std::span<const std::uint8_t> planar, std::span<std::uint8_t> pixels);

// The inverse, for any number of whole groups: chunky.size() must be a
// multiple of 16 and planar.size() half of it. Indices use their low 4 bits.
void EncodeBitplanes(std::span<const std::uint8_t> chunky, std::span<std::uint8_t> planar);

}  // namespace pictures
