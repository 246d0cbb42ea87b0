#include "run_game.h"

#include <cstdio>
#include <exception>
#include <new>

#include "game/startup.h"
#include "platform/data_file_errors.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

int RunGameOnce(const std::function<std::unique_ptr<platform::Platform>()>& setUp) {
  try {
    platform::Install(setUp());
    game::RunGame();
  } catch (const platform::ProgramExit& exit) {
    platform::Uninstall();
    return exit.code;
  } catch (const std::bad_alloc&) {
    platform::Uninstall();
    std::fputs("gloambeast: out of memory (error 203)\n", stdout);
    std::fflush(stdout);
    return platform::kOutOfMemory;
  } catch (const std::exception& failure) {
    platform::Uninstall();
    platform::Warn(failure.what());
    return platform::kExitInternalError;
  }
  return 0;
}
