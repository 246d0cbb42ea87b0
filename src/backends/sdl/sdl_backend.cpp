/*
 * Builds the platform for a run in a window. Saved settings are loaded first and layered with the
 * options and the environment's language into one set of start values, from which the voice and
 * the window are then made. The voice and the platform share one sound output. A display failure
 * while these are built ends the program.
 */
#include "backends/sdl/sdl_backend.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "backends/common/languages.h"
#include "backends/desktop/kept_settings.h"
#include "backends/desktop/settings.h"
#include "backends/desktop/speech_log.h"
#include "backends/desktop/user_folders.h"
#include "backends/sdl/display_error.h"
#include "backends/sdl/sdl_platform.h"
#include "backends/sdl/sound_out.h"
#include "backends/sdl/voice_player.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {
namespace {

std::optional<SteadyClock::duration> ScanStep(const Options& options) {
  // An empty result means no scanning, which differs from a step of zero.
  if (!options.switchScanMs) return std::nullopt;
  return std::chrono::milliseconds{*options.switchScanMs};
}

}  // namespace

std::unique_ptr<Platform> MakeSdlBackend(const Options& options, MouseContract mouse,
                                         std::unique_ptr<ScreenshotWriter> screenshots,
                                         std::unique_ptr<SpeechLog> speechLog,
                                         std::unique_ptr<SpeechLog> speechDrops,
                                         const std::function<void(std::string_view)>& useLanguage) {
  // A replay stays hermetic: it neither reads nor writes the settings.
  std::unique_ptr<KeptSettings> kept;
  Settings saved;
  const auto file = options.replay ? std::nullopt : SettingsFile(UserEnvironmentNow());
  // With no file, saved keeps its defaults and kept stays null, which SdlPlatform tests before it
  // stores a change.
  if (file) {
    const std::optional<Settings> loaded = LoadSettings(*file);
    saved = loaded.value_or(Settings{});
    // Gets the optional itself, not the defaults filled in above, so a failed load stays
    // distinguishable from loaded settings.
    kept = std::make_unique<KeptSettings>(*file, loaded);
  }
  const StartSettings start = LayerSettings(options, saved, LanguageOfEnvironment(::getenv));
  // Runs before the sound, voice and window exist, so the language is passed on even when no
  // window opens.
  if (useLanguage) useLanguage(start.language);
  try {
    auto sound = std::make_shared<sdl::SoundOut>();
    // The voice takes a copy of the sound pointer here, because the platform's constructor call
    // below moves it away.
    auto readAloud = std::make_unique<ReadAloud>(
        start.readAloud, std::move(speechLog),
        std::make_unique<sdl::VoicePlayer>(sound, start.language), std::move(speechDrops));
    return std::make_unique<sdl::SdlPlatform>(start.window, std::move(kept), std::move(mouse),
                                              std::move(screenshots), std::move(readAloud),
                                              std::move(sound), ScanStep(options));
  } catch (const sdl::DisplayError& error) {
    // No return follows, so this call must not come back. Exceptions other than DisplayError pass
    // on to the caller.
    EndProgram(kExitNoWindow, std::string("cannot open a window: ") + error.what());
  }
}

}  // namespace platform
