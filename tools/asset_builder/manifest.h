#pragma once
// The art manifest (assets/art.txt): every picture as a stack of layers, the
// states a picture is seen in (which layers show), where each block of the
// asset table is cut from, and which pictures become the two screens.
//
//   picture NAME WIDTH HEIGHT
//   layer NAME svg FILE                   the whole picture, from an SVG
//   layer NAME grid FILE X Y              a pixel grid with its top-left at (X,Y)
//   layer NAME labels LIST BANDX          the four label words of LIST, bands from x BANDX
//   layer NAME text X Y SYMBOL "TEXT"     text as the game draws it, in colour SYMBOL
//   state NAME LAYER...                   layers bottom first, over colour 0
//   block ASSET PICTURE STATE X Y         the block is the state's rectangle at (X,Y)
//   screen FILE PICTURE STATE             a 320 x 200 picture file
//
// Layers and states belong to the picture above them. '#' starts a comment.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

enum class LayerKind { Svg, Grid, Labels, Text };

struct LayerEntry {
  std::string name;
  LayerKind kind = LayerKind::Svg;
  std::filesystem::path file;  // Svg, Grid: relative to the assets directory
  int x = 0, y = 0;            // Grid, Labels (x only), Text
  std::string list;            // Labels
  std::string text;            // Text
  char symbol = 'w';           // Text
};

struct PictureEntry {
  std::string name;
  int width = 0, height = 0;
  std::vector<LayerEntry> layers;
  std::map<std::string, std::vector<std::string>> states;

  const LayerEntry& Layer(const std::string& layerName) const;
};

struct BlockCut {
  std::string asset, picture, state;
  int x = 0, y = 0;
};

struct ScreenEntry {
  std::string file, picture, state;
};

struct Manifest {
  std::vector<PictureEntry> pictures;
  std::vector<BlockCut> blocks;
  std::vector<ScreenEntry> screens;

  static Manifest Load(const std::filesystem::path& file);
  const PictureEntry& Picture(const std::string& name) const;
};

// The words written into the label bands: list name -> rows 1 to 4.
using LabelTable = std::map<std::string, std::map<int, std::string>>;
LabelTable LoadLabels(const std::filesystem::path& file);

}  // namespace art
