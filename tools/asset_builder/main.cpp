// The asset builder: art sources in, the game's six picture files out.
//
//   gloam_asset_builder --assets DIR --data DIR --work DIR --rsvg PROGRAM
//                       [--translations po/CODE.po]
//
// --data receives gbtitles.pi1, playscr.pi1, the four sheets and
// contact-sheet.png; --work the rendered layers, the decoded screens
// (*.pgm, for the checks) and review/ with every picture state at 3x. With
// --translations, the labels and the lettering are that language's.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "contact_sheet.h"
#include "game/asset_table.h"
#include "manifest.h"
#include "outputs.h"
#include "palette_file.h"
#include "png_io.h"
#include "renderer.h"
#include "sheets.h"
#include "translated_words.h"

namespace {

namespace fs = std::filesystem;

// An empty path means that the option was not given; translations is the only one that may stay
// empty.
struct Options {
  fs::path assets, data, work, rsvg, translations;
};

// Takes the arguments as pairs of flag and value, in any order; a flag given twice keeps its last
// value.
Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    const fs::path value = argv[i + 1];
    if (flag == "--assets")
      options.assets = value;
    else if (flag == "--data")
      options.data = value;
    else if (flag == "--work")
      options.work = value;
    else if (flag == "--rsvg")
      options.rsvg = value;
    else if (flag == "--translations")
      options.translations = value;
    else
      throw std::runtime_error("unknown option " + std::string(flag));
  }
  // The program name counts in argc, so complete pairs make it odd. The loop above passes over a
  // last flag without a value, and the parity test here refuses it.
  if (argc % 2 != 1 || options.assets.empty() || options.data.empty() || options.work.empty() ||
      options.rsvg.empty())
    throw std::runtime_error(
        "usage: gloam_asset_builder --assets DIR --data DIR --work DIR --rsvg PROGRAM");
  return options;
}

// Loads the sources, then writes the sheets, the screens, the contact sheet and the review
// pictures in that order. An exception stops the run at that point, and files already written stay
// in place.
void Build(const Options& options) {
  using namespace art;
  const ArtPalette palette = ArtPalette::Load(options.assets / "palette.txt");
  LabelTable labels = LoadLabels(options.assets / "labels.txt");
  Manifest manifest = Manifest::Load(options.assets / "art.txt");
  // Has to run before the renderer is made from labels and manifest, so that the renderer starts
  // with the translated words.
  if (!options.translations.empty()) TranslateWords(options.translations, labels, manifest);
  fs::create_directories(options.data);
  fs::create_directories(options.work / "review");
  Renderer renderer(manifest, palette, labels, {options.assets, options.work, options.rsvg});

  const ComposedSheets composed = ComposeSheets(manifest, renderer);
  // Sheets and file names are matched by position, so composed.sheets and kSheetFiles must keep
  // the same order.
  for (std::size_t s = 0; s < 4; ++s)
    WriteSheetFile(options.data / std::string(game::kSheetFiles[s]), composed.sheets[s]);

  // Keeps an address beyond the loop that finds it, so State must return a reference that stays
  // valid while further states are requested.
  const IndexImage* title = nullptr;
  for (const ScreenEntry& screen : manifest.screens) {
    const IndexImage& image = renderer.State(screen.picture, screen.state);
    WritePictureFile(options.data / screen.file, image, palette);
    WriteIndexPgm(options.work / fs::path(screen.file).replace_extension(".pgm"), image);
    if (screen.file == game::kTitleFile) title = &image;
  }
  if (!title) throw std::runtime_error("art.txt makes no " + std::string(game::kTitleFile));

  // The two blocks the title grabs, for the contact sheet.
  std::vector<IndexImage> titleBlocks;
  // sheetOrder holds pointers into this vector. Growing beyond the reserved two would move the
  // blocks and leave those pointers dangling, so a third TitlePicture row in the asset table needs
  // a larger number here.
  titleBlocks.reserve(2);
  std::vector<std::pair<std::string, const IndexImage*>> sheetOrder;
  for (const game::AssetRow& row : game::kAssetTable) {
    if (row.source == game::AssetSource::TitlePicture) {
      titleBlocks.push_back(Cut(*title, row.x1, row.y1, row.Width(), row.Height()));
      sheetOrder.emplace_back(std::string(row.name), &titleBlocks.back());
    } else {
      // at() throws when the composed blocks lack an asset that the table names, so a forgotten
      // block line ends the build instead of leaving a gap.
      sheetOrder.emplace_back(std::string(row.name), &composed.blocks.at(std::string(row.name)));
    }
  }
  WritePng(options.data / "contact-sheet.png", ContactSheet(sheetOrder, palette));

  // Goes through the manifest's states, not the asset table, so states that no block or screen
  // uses get a review picture too.
  for (const PictureEntry& picture : manifest.pictures)
    for (const auto& [state, layers] : picture.states)
      WritePng(options.work / "review" / (picture.name + "-" + state + ".png"),
               Colourize(renderer.State(picture.name, state), palette, 3));
}

}  // namespace

// Errors thrown below arrive here, become one line on stderr and give exit status 1, which lets a
// calling build step stop.
int main(int argc, char** argv) {
  try {
    Build(ParseOptions(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gloam_asset_builder: %s\n", e.what());
    return 1;
  }
  return 0;
}
