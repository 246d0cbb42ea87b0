/*
 * Builds the SDL backend from the options and turns a DisplayError thrown on the way into a report
 * and exit code 1. Other exceptions, ProgramExit among them, pass through to the caller.
 */
#include "platform/sdl/sdl_backend.h"

#include <string>
#include <utility>

#include "platform/program_exit.h"
#include "platform/sdl/display_error.h"
#include "platform/sdl/sdl_platform.h"

namespace platform {

std::unique_ptr<Platform> MakeSdlBackend(const Options& options, MouseContract mouse,
                                         std::unique_ptr<ScreenshotWriter> screenshots) {
  const sdl::WindowSettings settings{options.fullscreen, options.squarePixels, options.scale};
  try {
    return std::make_unique<sdl::SdlPlatform>(settings, std::move(mouse), std::move(screenshots));
  } catch (const sdl::DisplayError& error) {
    // EndProgram does not return, so this path needs no return value.
    EndProgram(1, std::string("cannot open a window: ") + error.what());
  }
}

}  // namespace platform
