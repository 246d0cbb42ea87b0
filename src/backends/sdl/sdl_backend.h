#pragma once
// The backend a player gets: a window on the desktop, the pointer, the click
// through the sound card, real time. Recording and replaying go through the
// same mouse contract as the headless backend.
#include <functional>
#include <memory>
#include <string_view>

#include "backends/common/command_line.h"
#include "backends/common/mouse_contract.h"
#include "backends/desktop/screenshots.h"
#include "backends/desktop/speech_log.h"
#include "platform/platform.h"

namespace platform {

// Opens the window; on failure prints "gloambeast: cannot open a window: <SDL error>" as one
// line on stderr and ends with ProgramExit{1}.
// speechLog, speechDrops and useLanguage may be null; useLanguage hears the language of
// the run: the command line's, the settings' or the environment's.
std::unique_ptr<Platform> MakeSdlBackend(
    const Options& options, MouseContract mouse, std::unique_ptr<ScreenshotWriter> screenshots,
    std::unique_ptr<SpeechLog> speechLog, std::unique_ptr<SpeechLog> speechDrops,
    const std::function<void(std::string_view)>& useLanguage = {});

}  // namespace platform
