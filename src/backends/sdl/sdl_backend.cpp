#include "backends/sdl/sdl_backend.h"

#include <string>
#include <utility>

#include "backends/desktop/kept_settings.h"
#include "backends/desktop/settings.h"
#include "backends/desktop/speech_log.h"
#include "backends/desktop/user_folders.h"
#include "backends/sdl/display_error.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/voice_player.h"
#include "platform/program_exit.h"

namespace platform {

std::unique_ptr<Platform> MakeSdlBackend(const Options& options, MouseContract mouse,
                                         std::unique_ptr<ScreenshotWriter> screenshots) {
  sdl::WindowSettings window;
  window.squarePixels = options.squarePixels;
  window.integerScaling = options.integerScaling;
  window.scale = options.scale;
  window.fullscreen = options.fullscreen;
  // A replay stays hermetic: it neither reads nor writes the settings.
  std::unique_ptr<KeptSettings> kept;
  bool readAloud = options.readAloud;
  const auto file = options.replay ? std::nullopt : SettingsFile(UserEnvironmentNow());
  if (file) {
    const Settings saved = LoadSettings(*file);
    // The command line wins: a scale asks for a window of that size.
    if (options.scale == 0) {
      window.fullscreen = options.fullscreen || saved.fullscreen.value_or(false);
      if (saved.window) window.savedSize = Size{saved.window->width, saved.window->height};
    }
    readAloud = readAloud || saved.readAloud.value_or(false);
    kept = std::make_unique<KeptSettings>(*file, saved);
  }
  try {
    return std::make_unique<sdl::SdlPlatform>(
        window, std::move(kept), std::move(mouse), std::move(screenshots),
        std::make_unique<ReadAloud>(readAloud, OpenSpeechLog(options.speechLog),
                                    std::make_unique<sdl::VoicePlayer>()));
  } catch (const sdl::DisplayError& error) {
    EndProgram(1, std::string("cannot open a window: ") + error.what());
  }
}

}  // namespace platform
