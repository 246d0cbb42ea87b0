// Our .pi1 reader as a whole program, to set beside netpbm's pi1toppm: reads
// the picture and its palette with the game's own LoadPicturePalette and
// LoadPicture and writes a binary PPM of it to standard output.
//   pi1_to_ppm FILE.pi1 > FILE.ppm
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "backends/desktop/data_folder.h"
#include "exit_code.h"
#include "gfx/surface.h"
#include "null_platform.h"
#include "pictures/picture_files.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: pi1_to_ppm FILE.pi1\n", stderr);
    return 64;
  }
  auto owned = std::make_unique<gloamtest::NullPlatform>();
  const gloamtest::NullPlatform& quiet = *owned;
  platform::Install(std::move(owned));
  gfx::EnterGraphicsMode();
  const std::filesystem::path file(argv[1]);
  platform::UseDataFolder(file.parent_path());
  const std::optional<int> failed = gloamtest::ExitCodeOf([&] {
    pictures::LoadPicturePalette(file.filename().string());
    pictures::LoadPicture(file.filename().string());
  });
  if (failed) return *failed;
  std::vector<unsigned char> ppm(platform::kSurfaceBytes * 3);
  for (std::size_t i = 0; i < quiet.screen.size(); ++i)
    for (std::size_t c = 0; c < 3; ++c)
      ppm[3 * i + c] = platform::DacTo8Bit(quiet.palette[3 * quiet.screen[i] + c]);
  std::printf("P6\n320 200\n255\n");
  std::fwrite(ppm.data(), 1, ppm.size(), stdout);
  return 0;
}
