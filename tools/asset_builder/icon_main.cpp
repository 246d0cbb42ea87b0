// The icon builder: the GLOAMBEAST's icon grids in, the desktop's icons out.
//
//   gloam_icon_builder --assets DIR --out DIR
//
// Reads DIR/icon/icon-N.px with the game's palette; writes
// hicolor/NxN/apps/ID.png for every size, hicolor/scalable/apps/ID.svg and
// window_icon.inc, the 64 px icon for the window as array elements; and the
// page's into web/: icon-192.png, icon-512.png, maskable-192.png and
// maskable-512.png (on the night's blue, the drawing in the middle half),
// apple-touch-icon.png (180 px, on blue), favicon-32.png and favicon.svg.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "icon.h"
#include "palette_file.h"
#include "pixel_grid.h"
#include "png_io.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIconId = "org.gloambeast.Gloambeast";
constexpr int kDrawnSizes[] = {16, 24, 32};
constexpr int kWindowIconSize = 64;
constexpr int kScalableFrom = 32;
constexpr int kNightBlue = 2;  // the palette's index of the sky at night

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

void Build(const fs::path& assets, const fs::path& out) {
  using namespace art;
  const ArtPalette palette = ArtPalette::Load(assets / "palette.txt");
  std::map<int, RgbaImage> grids;
  for (const int size : kDrawnSizes)
    grids.emplace(
        size, LoadPixelGrid(assets / "icon" / ("icon-" + std::to_string(size) + ".px"), palette));
  const std::map<int, RgbaImage> sizes = IconSizes(grids);
  for (const auto& [size, image] : sizes) {
    std::string square = std::to_string(size);
    square += 'x';
    square += std::to_string(size);
    const fs::path folder = out / "hicolor" / square / "apps";
    fs::create_directories(folder);
    WritePng(folder / (std::string(kIconId) + ".png"), image);
  }
  const fs::path scalable = out / "hicolor" / "scalable" / "apps";
  fs::create_directories(scalable);
  WriteText(scalable / (std::string(kIconId) + ".svg"), PixelSvg(grids.at(kScalableFrom)));
  WriteText(out / "window_icon.inc", PixelInitializer(sizes.at(kWindowIconSize)));

  const RgbaImage& grid = grids.at(kScalableFrom);
  const Rgba blue = palette.Colour(kNightBlue);
  const fs::path web = out / "web";
  fs::create_directories(web);
  WritePng(web / "icon-192.png", Enlarge(grid, 192 / grid.width));
  WritePng(web / "icon-512.png", sizes.at(512));
  WritePng(web / "maskable-192.png", IconOnBackground(grid, 192, 3, blue));
  WritePng(web / "maskable-512.png", IconOnBackground(grid, 512, 8, blue));
  WritePng(web / "apple-touch-icon.png", IconOnBackground(grid, 180, 5, blue));
  WritePng(web / "favicon-32.png", grid);
  WriteText(web / "favicon.svg", PixelSvg(grid));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 5 || std::string_view(argv[1]) != "--assets" ||
        std::string_view(argv[3]) != "--out")
      throw std::runtime_error("usage: gloam_icon_builder --assets DIR --out DIR");
    Build(argv[2], argv[4]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gloam_icon_builder: %s\n", e.what());
    return 1;
  }
  return 0;
}
