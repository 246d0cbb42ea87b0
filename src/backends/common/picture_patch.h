#pragma once
// A language's picture file as its difference from the English one: only
// the word areas differ, so the page carries the runs of changed bytes and
// rebuilds the file from the English one it holds anyway.
//
// The patch: "GBPT", then four little-endian 32-bit words (the English
// file's size and hash, the result's size and hash), then runs to the end:
// a count of bytes kept from the English file, a count of bytes changed
// (both LEB128) and the changed bytes. Past the last run the English file's
// bytes are kept up to the result's size. The hash is 32-bit FNV-1a.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

std::vector<std::uint8_t> MakePicturePatch(std::span<const std::uint8_t> english,
                                           std::span<const std::uint8_t> translated);

struct PatchedPicture {
  std::vector<std::uint8_t> bytes;
  std::string problem;  // empty when the patch was whole and made for this English file
};
PatchedPicture ApplyPicturePatch(std::span<const std::uint8_t> english,
                                 std::span<const std::uint8_t> patch);

}  // namespace platform
