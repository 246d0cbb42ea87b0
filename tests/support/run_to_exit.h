#pragma once
// Runs a call that must end the program: its exit code and the report it
// printed on standard output. A call that comes back fails the test.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "exit_code.h"

namespace gloamtest {

struct ProgramEnd {
  int code = -1;
  std::string report;
};

template <typename Call>
ProgramEnd RunToExit(Call&& call) {
  ::testing::internal::CaptureStdout();
  const std::optional<int> code = ExitCodeOf(std::forward<Call>(call));
  std::string printed = ::testing::internal::GetCapturedStdout();
  if (!code) ADD_FAILURE() << "the program did not end; it printed: " << printed;
  return {code.value_or(-1), std::move(printed)};
}

}  // namespace gloamtest
