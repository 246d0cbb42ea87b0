// The program on the desktop: the command line and the backend for this run,
// a window or none.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/common/command_line.h"
#include "backends/common/mouse_contract.h"
#include "backends/common/read_aloud.h"
#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"
#include "backends/desktop/data_folder.h"
#include "backends/desktop/data_search.h"
#include "backends/desktop/kept_game_file.h"
#include "backends/desktop/screenshots.h"
#include "backends/desktop/speech_log.h"
#include "backends/desktop/user_folders.h"
#include "backends/headless/replay_backend.h"
#include "backends/sdl/sdl_backend.h"
#include "game/asset_table.h"
#include "game/translations.h"
#include "pictures/picture_files.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"
#include "run_game.h"

namespace {

// The six picture files the game reads.
std::vector<std::string_view> PictureFiles() {
  std::vector<std::string_view> pictures(game::kSheetFiles.begin(), game::kSheetFiles.end());
  pictures.push_back(game::kTitleFile);
  pictures.push_back(game::kPlayScreenFile);
  return pictures;
}

// The files an output must not overwrite: the replay and the pictures.
std::vector<platform::KeptFile> KeptFiles(const platform::Options& options,
                                          const platform::DataFolder& data) {
  std::vector<platform::KeptFile> kept;
  if (options.replay) kept.push_back({*options.replay, "the replay"});
  for (const std::string_view name : PictureFiles()) {
    kept.push_back(
        {data.PathOf(pictures::PictureLanguage(), name), "the picture file " + std::string(name)});
  }
  return kept;
}

// Everything before the game: nothing of it is kept if any step fails.
std::unique_ptr<platform::Platform> MakeBackend(const platform::Options& options,
                                                const platform::DataFolder& data) {
  std::optional<platform::ReplayInput> replay;
  if (options.replay) replay.emplace(platform::LoadReplayFile(*options.replay));
  std::vector<platform::KeptFile> kept = KeptFiles(options, data);
  std::unique_ptr<platform::Recorder> recorder;
  if (options.record) {
    recorder = std::make_unique<platform::Recorder>(*options.record, kept);
    kept.push_back({*options.record, "the recording"});
  }
  std::unique_ptr<platform::SpeechLog> speechLog = platform::OpenSpeechLog(options.speechLog, kept);
  if (options.speechLog) kept.push_back({*options.speechLog, "the speech log"});
  std::unique_ptr<platform::SpeechLog> speechDrops =
      platform::OpenSpeechDrops(options.speechDrops, kept);
  std::unique_ptr<platform::ScreenshotWriter> screenshots;
  if (options.screenshots) {
    screenshots = std::make_unique<platform::ScreenshotWriter>(*options.screenshots);
  }
  // A game by hand in the window is kept as it goes, for --continue; a
  // replay neither reads nor writes it.
  platform::ReplayEvents resume;
  std::unique_ptr<platform::KeptGameFile> keptGame;
  if (!options.replay) {
    if (const auto file = platform::KeptGamePath(platform::UserEnvironmentNow())) {
      if (options.continueGame) resume = platform::LoadKeptGame(*file);
      keptGame = std::make_unique<platform::KeptGameFile>(*file);
    }
  }
  platform::MouseContract mouse(std::move(replay), std::move(recorder), std::move(resume));
  if (keptGame) mouse.AddRecording(std::move(keptGame));
  if (options.headless) {
    return std::make_unique<platform::ReplayBackend>(
        std::move(mouse), std::move(screenshots),
        std::make_unique<platform::ReadAloud>(options.readAloud, std::move(speechLog), nullptr,
                                              std::move(speechDrops)));
  }
  return platform::MakeSdlBackend(options, std::move(mouse), std::move(screenshots),
                                  std::move(speechLog), std::move(speechDrops),
                                  [](std::string_view code) { game::SetLanguage(code); });
}

}  // namespace

int main(int argc, char** argv) {
  platform::CatchStopSignals();
  const int code = RunGameOnce([&] {
    const platform::Options options = platform::OptionsFromArgv(argc, argv);
    // Headless, English unless told; a window also asks the settings and the
    // environment.
    game::SetLanguage(options.language.value_or("en"));
    auto data = std::make_unique<platform::DataFolder>(
        options.data ? *options.data : platform::FindDataFolder(PictureFiles()));
    const platform::DataFolder& folder = *data;
    platform::InstallDataSource(std::move(data));
    return MakeBackend(options, folder);
  });
  // A run a signal stopped ends by that signal, as the shell expects.
  const int signal = platform::StopSignal();
  if (signal != 0 && code == platform::ExitCodeOfSignal(signal)) platform::DieOfSignal(signal);
  return code;
}
