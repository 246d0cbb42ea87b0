// The sheets are laid out by the game's asset list, so the art manifest has
// to cut every sheet block exactly once and nothing else. Each fault below is
// in the first block laid out, so it stops the build before anything is drawn.
#include "sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "manifest.h"
#include "palette_file.h"
#include "renderer.h"

namespace {

const std::filesystem::path kAssets = GLOAM_ASSETS_DIR;

// Returns a copy, so a fault can alter it and add it back while the manifest's own cut stays as
// loaded. A missing asset throws logic_error, a different type from the runtime_error the test
// expects of the builder.
art::BlockCut CutOf(const art::Manifest& manifest, const std::string& asset) {
  const auto cut = std::find_if(manifest.blocks.begin(), manifest.blocks.end(),
                                [&](const art::BlockCut& c) { return c.asset == asset; });
  if (cut == manifest.blocks.end()) throw std::logic_error("art.txt cuts no " + asset);
  return *cut;
}

art::BlockCut Renamed(art::BlockCut cut, const std::string& asset) {
  cut.asset = asset;
  return cut;
}

// One way to spoil the manifest and the exact message it must cause. The name also becomes part of
// the test's name, so it has to be unique and made of characters GoogleTest accepts there.
struct ManifestFault {
  const char* name;
  std::function<void(art::Manifest&)> change;
  std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ManifestFault; without it a failing case would be printed as raw bytes.
void PrintTo(const ManifestFault& fault, std::ostream* out) { *out << fault.name; }

class ManifestAgainstAssetList : public testing::TestWithParam<ManifestFault> {};

TEST_P(ManifestAgainstAssetList, StopsTheBuild) {
  const art::ArtPalette palette = art::ArtPalette::Load(kAssets / "palette.txt");
  const art::LabelTable labels = art::LoadLabels(kAssets / "labels.txt");
  // Loaded afresh for each case, so one fault never carries over into the next.
  art::Manifest manifest = art::Manifest::Load(kAssets / "art.txt");
  // The change comes before the renderer is built, so the renderer and ComposeSheets are given the
  // same spoilt manifest.
  GetParam().change(manifest);
  // Two of the three folders do not exist: the fault has to be reported without needing anything
  // from them.
  art::Renderer renderer(manifest, palette, labels, {kAssets, "/nonexistent", "/nonexistent"});
  try {
    art::ComposeSheets(manifest, renderer);
    FAIL() << "the sheets were laid out";
  } catch (const std::runtime_error& e) {
    // The whole message is compared, so rewording it in the builder means changing the table
    // below.
    EXPECT_EQ(e.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Builder, ManifestAgainstAssetList,
    testing::Values(
        ManifestFault{"BlockWithoutCut",
                      [](art::Manifest& m) {
                        // Removes every cut of the asset, leaving a sheet block that nothing
                        // fills.
                        std::erase_if(m.blocks, [](const art::BlockCut& c) {
                          return c.asset == "picStartRoom";
                        });
                      },
                      "no block line for picStartRoom"},
        ManifestFault{"BlockCutTwice",
                      [](art::Manifest& m) { m.blocks.push_back(CutOf(m, "picStartRoom")); },
                      "block picStartRoom is cut twice"},
        ManifestFault{"CutOfNoAsset",
                      [](art::Manifest& m) {
                        // The original picStartRoom cut stays, so the surplus picAttic is the only
                        // fault and no missing block can be reported instead.
                        m.blocks.push_back(Renamed(CutOf(m, "picStartRoom"), "picAttic"));
                      },
                      "block picAttic is no sheet block of the asset table"},
        ManifestFault{"CutOfATitleBlock",
                      [](art::Manifest& m) {
                        // Again a surplus cut beside an intact set, this time under spriteWalker,
                        // which must be refused with the same wording.
                        m.blocks.push_back(Renamed(CutOf(m, "picStartRoom"), "spriteWalker"));
                      },
                      "block spriteWalker is no sheet block of the asset table"}),
    [](const testing::TestParamInfo<ManifestFault>& info) { return std::string(info.param.name); });

}  // namespace
