#pragma once
// The page's pictures, built into the program (tools/web/embed_pictures.py):
// the English ones chunky, and each language's that differ as patches on
// them, in the forms of backends/common/picture_patch.h.
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::web {

struct EmbeddedPicture {
  std::string_view language;  // "" for an English, chunky one
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace platform::web
