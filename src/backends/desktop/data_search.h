#pragma once
// Where the pictures are when the command line does not say: the current
// directory, then data/ beside the program (a build tree), then the
// installed data directory. The first folder holding the title picture wins.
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

// The first folder that holds the file `marker`.
std::optional<std::filesystem::path> FirstFolderHolding(
    std::span<const std::filesystem::path> folders, std::string_view marker);

// One line naming every folder tried and suggesting --data DIR.
std::string NotFoundLine(std::span<const std::filesystem::path> folders, std::string_view marker);

// For main: the folder to read the pictures from. When none holds marker it
// writes NotFoundLine to stderr and gives ".", so that opening the title
// picture fails with the usual report and exit code.
std::filesystem::path FindDataFolder(std::string_view marker);

}  // namespace platform
