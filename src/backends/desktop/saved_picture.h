#pragma once
// F12: the screen as a PNG picture the player keeps, in gloambeast/ under
// the pictures folder, named by the time it was taken.
#include <string>

#include "platform/screen.h"

namespace platform::sdl {

// Saves the picture; the answer is the line for the window's title ("picture
// saved as ~/Pictures/gloambeast/...png", or that it could not be), and a
// failure also says why in one stderr line.
std::string SavePicture(const Surface& screen, const DacPalette& palette);

}  // namespace platform::sdl
