/*
 * Runs one game from setup to exit code, turning standard exceptions into codes. setUp is called
 * inside RunToEnd, so a failure while making the backend takes the same way out as one during
 * play. Each path uninstalls the backend before it prints a message.
 */
#include "run_game.h"

#include <cstdio>
#include <exception>
#include <new>

#include "game/startup.h"
#include "platform/data_file_errors.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace {

void ReportOutOfMemory() {
  std::fputs("gloambeast: out of memory (error 203)\n", stdout);
  std::fflush(stdout);
}

#if GLOAM_NO_EXCEPTION_CATCHING
// No bad_alloc to catch in the page: a failed allocation ends the game in
// its place, reported as the catch below would.
bool outOfMemory = false;
#endif

}  // namespace

int RunGameOnce(const std::function<std::unique_ptr<platform::Platform>()>& setUp) {
#if GLOAM_NO_EXCEPTION_CATCHING
  // The page calls this again for the next game in the same process, so a flag left set would
  // report an earlier failure again.
  outOfMemory = false;
  std::set_new_handler([] {
    outOfMemory = true;
    platform::EndProgram(platform::kOutOfMemory);
  });
#endif
  int code = 0;
  try {
    code = platform::RunToEnd([&] {
      platform::Install(setUp());
      game::RunGame();
    });
  } catch (const std::bad_alloc&) {
    platform::Uninstall();
    ReportOutOfMemory();
    return platform::kOutOfMemory;
  } catch (const std::exception& failure) {
    platform::Uninstall();
    platform::Warn(failure.what());
    return platform::kExitInternalError;
  }
  platform::Uninstall();
#if GLOAM_NO_EXCEPTION_CATCHING
  if (outOfMemory) ReportOutOfMemory();
#endif
  return code;
}
