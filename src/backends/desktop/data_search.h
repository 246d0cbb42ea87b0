#pragma once
// Where the pictures are when the command line does not say: the current
// directory, then data/ beside the program (a build tree), then the
// installed data directory. The first folder holding every picture file
// wins, so a stray picture in the current directory does not hide a whole
// set beside the program.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folders to look in, in order, for a program living in programFolder
// (empty when unknown: then only the current and the configured folders).
std::vector<std::filesystem::path> DataFolders(const std::filesystem::path& programFolder);

struct DataChoice {
  std::optional<std::filesystem::path> complete;  // the first folder holding every file
  std::optional<std::filesystem::path> partial;   // else the first holding some of them
  std::vector<std::string> missing;               // what the partial one lacks
};
DataChoice ChooseDataFolder(std::span<const std::filesystem::path> folders,
                            std::span<const std::string_view> files);

// For no complete folder: one line naming every folder tried (and what the
// first that holds some of the files lacks) and suggesting --data DIR.
std::string NotFoundLine(std::span<const std::filesystem::path> folders, const DataChoice& choice);

// For main: the folder to read the pictures from. When none holds them all
// it writes NotFoundLine to stderr and gives the partial folder, or "."
// without one, so that opening a missing picture fails with the usual
// report and exit code.
std::filesystem::path FindDataFolder(std::span<const std::string_view> files);

}  // namespace platform
