#pragma once
// Turns the manifest's pictures into finished palette pictures, one per
// state. Every state of a picture is made from the same layers at the same
// places and quantized as a whole, so whatever a state does not change is
// pixel for pixel the same in all of them.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "art_image.h"
#include "manifest.h"
#include "palette_file.h"

namespace art {

struct BuildPaths {
  std::filesystem::path assets;       // the art sources
  std::filesystem::path work;         // rendered SVGs
  std::filesystem::path rsvgConvert;  // the rasterizer
};

class Renderer {
 public:
  Renderer(const Manifest& manifest, const ArtPalette& palette, const LabelTable& labels,
           BuildPaths paths);

  const IndexImage& State(const std::string& picture, const std::string& state);

 private:
  const RgbaImage& Layer(const PictureEntry& picture, const LayerEntry& layer);
  RgbaImage DrawLayer(const PictureEntry& picture, const LayerEntry& layer);

  const Manifest& manifest_;
  const ArtPalette& palette_;
  const LabelTable& labels_;
  BuildPaths paths_;
  std::map<std::pair<std::string, std::string>, RgbaImage> layers_;
  std::map<std::pair<std::string, std::string>, IndexImage> states_;
};

}  // namespace art
