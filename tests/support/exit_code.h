#pragma once
// How a call that may end the program ended: the code of the ProgramExit it
// threw, or none when it came back.
#include <optional>
#include <utility>

#include "platform/program_exit.h"

namespace gloamtest {

template <typename Call>
std::optional<int> ExitCodeOf(Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
  return std::nullopt;
}

}  // namespace gloamtest
