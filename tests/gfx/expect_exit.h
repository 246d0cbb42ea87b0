#pragma once
// Runs code that should end the program and returns the exit code and the
// report it printed.
#include <gtest/gtest.h>

#include <string>

#include "platform/program_exit.h"

namespace gloamtest {

struct ProgramEnd {
  int code = -1;
  std::string report;
};

template <typename Action>
ProgramEnd RunToExit(Action&& action) {
  ::testing::internal::CaptureStdout();
  try {
    action();
  } catch (const platform::ProgramExit& exit) {
    return {exit.code, ::testing::internal::GetCapturedStdout()};
  }
  const std::string printed = ::testing::internal::GetCapturedStdout();
  ADD_FAILURE() << "the program did not end; it printed: " << printed;
  return {-1, printed};
}

}  // namespace gloamtest
