#include "backends/desktop/data_search.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/program_exit.h"

// Both come from the install layout chosen at configure time.
#ifndef GLOAM_INSTALLED_DATA_DIR
#define GLOAM_INSTALLED_DATA_DIR "/usr/local/share/games/gloambeast"
#endif
// The installed data directory seen from the installed program's folder, so
// that a relocated or staged install still finds its pictures.
#ifndef GLOAM_DATA_FROM_PROGRAM
#define GLOAM_DATA_FROM_PROGRAM "../share/games/gloambeast"
#endif

namespace platform {
namespace fs = std::filesystem;

std::vector<fs::path> DataFolders(const fs::path& programFolder) {
  std::vector<fs::path> folders{"."};
  const auto add = [&](const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    for (const fs::path& known : folders)
      if (known.lexically_normal() == normal) return;
    folders.push_back(folder.lexically_normal());
  };
  if (!programFolder.empty()) {
    add(programFolder / "data");
    add(programFolder / GLOAM_DATA_FROM_PROGRAM);
  }
  add(GLOAM_INSTALLED_DATA_DIR);
  return folders;
}

std::optional<fs::path> FirstFolderHolding(std::span<const fs::path> folders,
                                           std::string_view marker) {
  for (const fs::path& folder : folders) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / marker, ignored)) return folder;
  }
  return std::nullopt;
}

std::string NotFoundLine(std::span<const fs::path> folders, std::string_view marker) {
  std::string line = "no ";
  line += marker;
  line += " in ";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) line += i + 1 == folders.size() ? " or " : ", ";
    std::error_code ignored;
    const fs::path shown = folders[i] == "." ? fs::current_path(ignored) : folders[i];
    line += shown.empty() ? "." : shown.string();
  }
  line += "; name the folder of the pictures with --data DIR";
  return line;
}

fs::path FindDataFolder(std::string_view marker) {
  std::error_code unknown;
  const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
  const std::vector<fs::path> folders = DataFolders(unknown ? fs::path() : program.parent_path());
  if (std::optional<fs::path> found = FirstFolderHolding(folders, marker)) return *found;
  Warn(NotFoundLine(folders, marker));
  return ".";
}

}  // namespace platform
