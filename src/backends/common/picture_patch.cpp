#include "backends/common/picture_patch.h"

#include <algorithm>
#include <array>
#include <optional>

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'G', 'B', 'P', 'T'};
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 * 4;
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
