#pragma once
// The page carries its pictures chunky (FOLDER/FILE.chunky) and a language's
// as patches on the English ones (FOLDER/CODE/FILE.patch), in the forms of
// backends/common/picture_patch.h: before the game reads them, the files it
// reads are made whole in the page's own files.
#include <span>
#include <string_view>

namespace platform::web {

// Writes FOLDER/FILE from FOLDER/FILE.chunky and FOLDER/CODE/FILE from its
// patch, for each of the files that has them and no whole file yet. A patch
// that does not apply ends the program with the internal error and its
// file's name.
void UnpackPagePictures(std::string_view folder, std::string_view code,
                        std::span<const std::string_view> files);

}  // namespace platform::web
