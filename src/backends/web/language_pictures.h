#pragma once
// The page carries a language's pictures as patches on the English ones
// (FOLDER/CODE/FILE.patch, backends/common/picture_patch.h): before the game
// reads that language's files, each is made whole in the page's own files.
#include <span>
#include <string_view>

namespace platform::web {

// Writes FOLDER/CODE/FILE for each of the files that has a patch and no
// whole file yet. A patch that does not apply ends the program with the
// internal error and its file's name.
void UnpackLanguagePictures(std::string_view folder, std::string_view code,
                            std::span<const std::string_view> files);

}  // namespace platform::web
