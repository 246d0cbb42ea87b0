/*
 * Builds a picture state by stacking its layers on a ground of palette colour 0 and quantizing the
 * finished stack. State asks Layer for each layer, and Layer calls DrawLayer only the first time,
 * so states that share a layer share its pixels. Both keep their results in maps, whose elements
 * do not move on insertion, so the references handed out stay good as long as the renderer lives.
 */
#include "renderer.h"

#include <stdexcept>

#include "gfx/text.h"
#include "layers.h"
#include "pixel_grid.h"
#include "quantize.h"
#include "svg_raster.h"

namespace art {
namespace {

// Label lettering: band column 6, letters on band rows 7-13, at most ten
// characters so that they stay inside the band's label box.
constexpr int kLabelColumn = 6;
constexpr int kLabelTextRow = 11;  // the y the game's text drawing takes for rows 7-14
constexpr std::size_t kLabelLetters = 10;

}  // namespace

// Manifest, palette and labels are held by reference: they must outlive the renderer, and a change
// made to them after a picture is drawn does not reach the stored result.
Renderer::Renderer(const Manifest& manifest, const ArtPalette& palette, const LabelTable& labels,
                   BuildPaths paths)
    : manifest_(manifest), palette_(palette), labels_(labels), paths_(std::move(paths)) {}

const IndexImage& Renderer::State(const std::string& pictureName, const std::string& stateName) {
  const auto key = std::make_pair(pictureName, stateName);
  if (auto found = states_.find(key); found != states_.end()) return found->second;

  const PictureEntry& picture = manifest_.Picture(pictureName);
  const auto state = picture.states.find(stateName);
  if (state == picture.states.end())
    throw std::runtime_error("picture " + pictureName + " has no state " + stateName);

  // The opaque stack is quantized only after the last layer, since dithering needs the blended
  // colours. Layers go on in the order the state lists them, so reordering that list can change
  // the picture.
  RgbaImage stack(picture.width, picture.height, palette_.Colour(0));
  for (const std::string& layerName : state->second)
    LayOver(stack, Layer(picture, picture.Layer(layerName)), 0, 0);
  return states_.emplace(key, Quantize(stack, palette_)).first->second;
}

const RgbaImage& Renderer::Layer(const PictureEntry& picture, const LayerEntry& layer) {
  // The picture's name is part of the key because two pictures may use the same layer name. A
  // drawing that throws stores nothing.
  const auto key = std::make_pair(picture.name, layer.name);
  if (auto found = layers_.find(key); found != layers_.end()) return found->second;
  try {
    return layers_.emplace(key, DrawLayer(picture, layer)).first->second;
  } catch (const std::exception& e) {
    throw std::runtime_error("picture " + picture.name + ", layer " + layer.name + ": " + e.what());
  }
}

RgbaImage Renderer::DrawLayer(const PictureEntry& picture, const LayerEntry& layer) {
  RgbaImage image(picture.width, picture.height);
  switch (layer.kind) {
    case LayerKind::Svg: {
      // The file name joins picture and layer, so layers of the same name in different pictures do
      // not share a work file.
      const auto png = paths_.work / (picture.name + "-" + layer.name + ".png");
      return RasterizeSvg(paths_.rsvgConvert, paths_.assets / layer.file, png, picture.width,
                          picture.height);
    }
    case LayerKind::Grid:
      LayOver(image, LoadPixelGrid(paths_.assets / layer.file, palette_), layer.x, layer.y);
      break;
    case LayerKind::Labels: {
      const auto list = labels_.find(layer.list);
      if (list == labels_.end()) throw std::runtime_error("no labels for " + layer.list);
      for (const auto& [row, words] : list->second) {
        if (gfx::CharacterCount(words) > kLabelLetters)
          throw std::runtime_error("label \"" + words + "\" is longer than ten letters");
        // Rows count from 1 and are 20 pixels apart: row 3 is drawn at y = 2 * 20 + 11 = 51. The
        // layer's x shifts the column, its y is not used.
        DrawFontText(image, layer.x + kLabelColumn - 1, (row - 1) * 20 + kLabelTextRow, words,
                     palette_.Colour(15));
      }
      break;
    }
    case LayerKind::Text: {
      const auto index = palette_.IndexOfSymbol(layer.symbol);
      if (!index) throw std::runtime_error(std::string("'") + layer.symbol + "' is no colour");
      DrawFontText(image, layer.x, layer.y, layer.text, palette_.Colour(*index));
      break;
    }
  }
  return image;
}

}  // namespace art
