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
//
// The page holds the pictures chunky: each 8-byte group, counted back from
// the file's end (so the pixels of a .pi1 after its palette and of a sheet
// after its header alike), turned from four 16-bit bit-plane words into
// sixteen 4-bit pixels, which compress better and differ less between
// languages. Patches are made between chunky files.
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
std::vector<std::uint8_t> ToChunky(std::span<const std::uint8_t> planar);
std::vector<std::uint8_t> ToPlanar(std::span<const std::uint8_t> chunky);

PatchedPicture ApplyPicturePatch(std::span<const std::uint8_t> english,
                                 std::span<const std::uint8_t> patch);

}  // namespace platform
