/*
 * Builds an ordered list of candidate folders, tests each for the wanted picture files and returns
 * the one to read from. FindDataFolder drives it: the program's own location feeds DataFolders,
 * ChooseDataFolder walks that list, and NotFoundLine turns a failed choice into the warning. The
 * order of the list is the priority, because the walk stops at the first folder that has
 * everything.
 */
#include "backends/desktop/data_search.h"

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
    // The comparison is of normalized text and does not ask the disk. For a program in
    // /usr/local/bin, the default relative path becomes /usr/local/share/games/gloambeast, the
    // same as the default installed folder, so that folder is listed once.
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

DataChoice ChooseDataFolder(std::span<const fs::path> folders,
                            std::span<const std::string_view> files) {
  DataChoice choice;
  for (const fs::path& folder : folders) {
    std::vector<std::string> missing;
    for (const std::string_view file : files) {
      std::error_code ignored;
      // A file that cannot be examined counts as missing, since the error is dropped and the
      // answer is then false.
      if (!fs::is_regular_file(folder / file, ignored)) missing.emplace_back(file);
    }
    if (missing.empty()) {
      choice.complete = folder;
      return choice;
    }
    // A folder with none of the files is no partial match. Of three files, a folder lacking three
    // is passed over and one lacking a single file is remembered, yet a later complete folder
    // still wins.
    if (!choice.partial && missing.size() < files.size()) {
      choice.partial = folder;
      choice.missing = std::move(missing);
    }
  }
  return choice;
}

namespace {

std::string Shown(const fs::path& folder) {
  std::error_code ignored;
  // "." tells a player little, so the real directory is shown; if that cannot be found, the path
  // is empty and "." is printed after all.
  const fs::path shown = folder == "." ? fs::current_path(ignored) : folder;
  return shown.empty() ? "." : shown.string();
}

}  // namespace

std::string NotFoundLine(std::span<const fs::path> folders, const DataChoice& choice) {
  std::string line = "the picture files are in none of ";
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The last separator differs: three folders read "A, B or C".
    if (i > 0) line += i + 1 == folders.size() ? " or " : ", ";
    line += Shown(folders[i]);
  }
  if (choice.partial) {
    line += " (" + Shown(*choice.partial) + " lacks ";
    for (std::size_t i = 0; i < choice.missing.size(); ++i) {
      if (i > 0) line += i + 1 == choice.missing.size() ? " and " : ", ";
      line += choice.missing[i];
    }
    line += ")";
  }
  line += "; name the folder of the pictures with --data DIR";
  return line;
}

fs::path FindDataFolder(std::span<const std::string_view> files) {
  std::error_code unknown;
  const fs::path program = fs::read_symlink("/proc/self/exe", unknown);
  // With the link unreadable, the empty path makes DataFolders skip the folders beside the
  // program.
  const std::vector<fs::path> folders = DataFolders(unknown ? fs::path() : program.parent_path());
  const DataChoice choice = ChooseDataFolder(folders, files);
  if (choice.complete) return *choice.complete;
  Warn(NotFoundLine(folders, choice));
  return choice.partial.value_or(".");
}

}  // namespace platform
