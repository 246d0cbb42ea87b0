#pragma once
// One run of the game on a backend, and the exit code every way out of it
// ends with. Shared by the program on the desktop and the one in the page.
#include <functional>
#include <memory>

#include "platform/platform.h"

// Calls setUp (which reads the command line and makes the backend), installs
// the backend, plays the game and answers the exit code: an ending's or a
// failure's own, 203 when memory runs out, 70 for anything else. The backend
// is dropped before it returns, giving the display back.
int RunGameOnce(const std::function<std::unique_ptr<platform::Platform>()>& setUp);
