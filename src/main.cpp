// The program: the command line, the backend for this run, the game, and the
// exit code every way out of the game ends with.
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "game/startup.h"
#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"
#include "platform/exit_codes.h"
#include "platform/mouse_contract.h"
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/program_exit.h"
#include "platform/replay/recorder.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/replay_file.h"
#include "platform/screenshots.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/stop_signals.h"

namespace {

// Everything before the game: nothing of it is kept if any step fails.
std::unique_ptr<platform::Platform> MakeBackend(const platform::Options& options) {
  std::optional<platform::ReplayInput> replay;
  if (options.replay) replay.emplace(platform::LoadReplayFile(*options.replay));
  std::unique_ptr<platform::Recorder> recorder;
  if (options.record) recorder = std::make_unique<platform::Recorder>(*options.record);
  std::unique_ptr<platform::ScreenshotWriter> screenshots;
  if (options.screenshots) {
    screenshots = std::make_unique<platform::ScreenshotWriter>(*options.screenshots);
  }
  platform::MouseContract mouse(std::move(replay), std::move(recorder));
  if (options.headless) {
    return std::make_unique<platform::ReplayBackend>(std::move(mouse), std::move(screenshots));
  }
  return platform::MakeSdlBackend(options, std::move(mouse), std::move(screenshots));
}

}  // namespace

int main(int argc, char** argv) {
  platform::CatchStopSignals();
  try {
    const platform::Options options = platform::OptionsFromArgv(argc, argv);
    pictures::SetDataDirectory(options.data);
    platform::Install(MakeBackend(options));
    game::RunGame();
  } catch (const platform::ProgramExit& exit) {
    // Dropping the backend gives the display and the pointer back.
    platform::Uninstall();
    const int signal = platform::StopSignal();
    if (signal != 0 && exit.code == platform::ExitCodeOfSignal(signal)) {
      platform::DieOfSignal(signal);
    }
    return exit.code;
  } catch (const std::bad_alloc&) {
    platform::Uninstall();
    std::fputs("gloambeast: out of memory (error 203)\n", stdout);
    return platform::kOutOfMemory;
  } catch (const std::exception& failure) {
    platform::Uninstall();
    std::fprintf(stderr, "gloambeast: %s\n", failure.what());
    return platform::kExitInternalError;
  }
  return 0;
}
