#pragma once
// The page reads its pictures from memory: the English ones made whole from
// their chunky form, and the language's own from their patches, before the
// game reads them.
#include <string_view>

namespace platform::web {

// Installs the pictures of the language ("en" or "" for English alone) as
// the run's data source. A patch that does not apply ends the program with
// the internal error and its picture's name.
void UsePagePictures(std::string_view code);

}  // namespace platform::web
