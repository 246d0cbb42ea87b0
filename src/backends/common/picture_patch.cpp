#include "backends/common/picture_patch.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'G', 'B', 'P', 'T'};
// Equal bytes between two changes shorter than this cost more as a new run
// than as changed bytes.
constexpr std::size_t kShortestKeep = 3;

std::uint32_t Hash(std::span<const std::uint8_t> bytes) {
  std::uint32_t hash = 2166136261U;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619U;
  return hash;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(word >> shift));
}

void PutCount(std::vector<std::uint8_t>& out, std::size_t count) {
  for (; count >= 0x80; count >>= 7) out.push_back(static_cast<std::uint8_t>(count | 0x80));
  out.push_back(static_cast<std::uint8_t>(count));
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ == bytes_.size(); }

  std::optional<std::uint32_t> Word() {
    if (bytes_.size() - at_ < 4) return std::nullopt;
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= std::uint32_t{bytes_[at_++]} << shift;
    return word;
  }

  std::optional<std::size_t> Count() {
    std::size_t count = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (AtEnd()) return std::nullopt;
      const std::uint8_t byte = bytes_[at_++];
      count |= std::size_t{byte & 0x7FU} << shift;
      if ((byte & 0x80) == 0) return count;
    }
    return std::nullopt;
  }

  std::optional<std::span<const std::uint8_t>> Bytes(std::size_t count) {
    if (bytes_.size() - at_ < count) return std::nullopt;
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

constexpr std::size_t kGroup = 8;  // 16 pixels: four plane words, or sixteen nibbles

// Pixel i of a group has bit p of its colour in bit 15 - i of plane word p
// (big-endian words, plane 0 first); chunky, pixel i is the high nibble of
// byte i / 2 when i is even. Both ways go a byte at a time through a table,
// so a picture costs a few operations a byte, not a loop over its bits.

// A plane byte's eight bits, one to a nibble, the leftmost pixel's in the
// top nibble: four of them shifted by their plane and or-ed are eight pixels.
constexpr std::array<std::uint32_t, 256> kNibbleSpread = [] {
  std::array<std::uint32_t, 256> table{};
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned m = 0; m < 8; ++m) table[value] |= ((value >> (7 - m)) & 1U) << (4 * (7 - m));
  }
  return table;
}();

// A chunky byte's two pixels as each plane's two bits, the first pixel's the
// higher, in the low bits of that plane's 16-bit lane, plane 0's the top
// one: the group's eight bytes shifted into place and or-ed are its four
// plane words, in the order of the file's bytes when read big-endian.
constexpr std::array<std::uint64_t, 256> kPlanePairs = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned p = 0; p < 4; ++p) {
      const std::uint64_t pair = (((value >> (4 + p)) & 1U) << 1) | ((value >> p) & 1U);
      table[value] |= pair << (16 * (3 - p));
    }
  }
  return table;
}();

// Spelt out byte by byte: the compilers then store the word at once.
inline void PutBigEndian(std::uint64_t word, std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(word >> 56);
  out[1] = static_cast<std::uint8_t>(word >> 48);
  out[2] = static_cast<std::uint8_t>(word >> 40);
  out[3] = static_cast<std::uint8_t>(word >> 32);
  out[4] = static_cast<std::uint8_t>(word >> 24);
  out[5] = static_cast<std::uint8_t>(word >> 16);
  out[6] = static_cast<std::uint8_t>(word >> 8);
  out[7] = static_cast<std::uint8_t>(word);
}

// Each lookup written out: the page's smallest build inlines only what says
// inline, and a call for every few pixels would cost more than the lookups.
inline void GroupToChunky(const std::uint8_t* planes, std::uint8_t* out) {
  const std::uint32_t high = kNibbleSpread[planes[0]] | (kNibbleSpread[planes[2]] << 1) |
                             (kNibbleSpread[planes[4]] << 2) | (kNibbleSpread[planes[6]] << 3);
  const std::uint32_t low = kNibbleSpread[planes[1]] | (kNibbleSpread[planes[3]] << 1) |
                            (kNibbleSpread[planes[5]] << 2) | (kNibbleSpread[planes[7]] << 3);
  PutBigEndian((std::uint64_t{high} << 32) | low, out);
}

inline void GroupToPlanar(const std::uint8_t* nibbles, std::uint8_t* out) {
  const std::uint64_t left = (kPlanePairs[nibbles[0]] << 14) | (kPlanePairs[nibbles[1]] << 12) |
                             (kPlanePairs[nibbles[2]] << 10) | (kPlanePairs[nibbles[3]] << 8);
  const std::uint64_t right = (kPlanePairs[nibbles[4]] << 6) | (kPlanePairs[nibbles[5]] << 4) |
                              (kPlanePairs[nibbles[6]] << 2) | kPlanePairs[nibbles[7]];
  PutBigEndian(left | right, out);
}

// The bytes before the first whole group are kept as they are. The output
// starts as a copy: in the page's smallest build that is one block move,
// where a zeroed vector is a call per byte.
template <void (*turn)(const std::uint8_t*, std::uint8_t*)>
std::vector<std::uint8_t> EachGroup(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  for (std::size_t at = bytes.size() % kGroup; at < bytes.size(); at += kGroup)
    turn(&bytes[at], &out[at]);
  return out;
}

PatchedPicture Refused(std::string problem) { return PatchedPicture{{}, std::move(problem)}; }

}  // namespace

std::vector<std::uint8_t> MakePicturePatch(std::span<const std::uint8_t> english,
                                           std::span<const std::uint8_t> translated) {
  std::vector<std::uint8_t> patch(kMagic.begin(), kMagic.end());
  PutWord(patch, static_cast<std::uint32_t>(english.size()));
  PutWord(patch, Hash(english));
  PutWord(patch, static_cast<std::uint32_t>(translated.size()));
  PutWord(patch, Hash(translated));
  const auto same = [&](std::size_t at) {
    return at < english.size() && at < translated.size() && english[at] == translated[at];
  };
  // Where the English file's bytes still serve up to the end, no run is needed.
  std::size_t end = translated.size();
  while (end > 0 && same(end - 1)) --end;
  std::size_t at = 0;
  while (at < end) {
    const std::size_t keepFrom = at;
    while (same(at)) ++at;
    const std::size_t changeFrom = at;
    std::size_t equal = 0;
    while (at < end && equal < kShortestKeep) {
      equal = same(at) ? equal + 1 : 0;
      ++at;
    }
    if (equal == kShortestKeep) at -= equal;
    PutCount(patch, changeFrom - keepFrom);
    PutCount(patch, at - changeFrom);
    patch.insert(patch.end(), translated.begin() + static_cast<std::ptrdiff_t>(changeFrom),
                 translated.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return patch;
}

std::vector<std::uint8_t> ToChunky(std::span<const std::uint8_t> planar) {
  return EachGroup<GroupToChunky>(planar);
}

std::vector<std::uint8_t> ToPlanar(std::span<const std::uint8_t> chunky) {
  return EachGroup<GroupToPlanar>(chunky);
}

PatchedPicture ApplyPicturePatch(std::span<const std::uint8_t> english,
                                 std::span<const std::uint8_t> patch) {
  Reader reader(patch);
  const auto magic = reader.Bytes(kMagic.size());
  if (!magic || !std::equal(magic->begin(), magic->end(), kMagic.begin())) {
    return Refused("not a picture patch");
  }
  const auto englishSize = reader.Word();
  const auto englishHash = reader.Word();
  const auto size = reader.Word();
  const auto hash = reader.Word();
  if (!hash) return Refused("picture patch cut short in its header");
  if (*englishSize != english.size() || *englishHash != Hash(english)) {
    return Refused("picture patch made for another English file");
  }
  std::vector<std::uint8_t> result;
  result.reserve(*size);
  while (!reader.AtEnd()) {
    const auto keep = reader.Count();
    const auto count = keep ? reader.Count() : std::nullopt;
    const auto changed = count ? reader.Bytes(*count) : std::nullopt;
    if (!changed) return Refused("picture patch cut short in a run");
    if (result.size() + *keep > english.size() || result.size() + *keep + *count > *size) {
      return Refused("picture patch runs past the end of the file");
    }
    const auto kept = english.subspan(result.size(), *keep);
    result.insert(result.end(), kept.begin(), kept.end());
    result.insert(result.end(), changed->begin(), changed->end());
  }
  if (result.size() < *size && *size > english.size()) {
    return Refused("picture patch runs past the end of the file");
  }
  const auto rest = english.subspan(result.size(), *size - result.size());
  result.insert(result.end(), rest.begin(), rest.end());
  if (Hash(result) != *hash) return Refused("picture patch damaged: its result fails its check");
  return PatchedPicture{std::move(result), {}};
}

}  // namespace platform
