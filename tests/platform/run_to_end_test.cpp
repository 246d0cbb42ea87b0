// Built twice: with exceptions, as on the desktop, and without exception
// catching, as in the page, where EndProgram jumps back instead of throwing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/program_exit.h"

namespace platform {
namespace {

[[noreturn]] void EndDeepDown(int depth, int code) {
  if (depth == 0) EndProgram(code);
  EndDeepDown(depth - 1, code);
}

TEST(RunToEnd, AnswersTheCodeTheBodyEndedWithAndRunsNothingPastTheEnd) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> body;
    int code;
    std::vector<std::string> ran;
  };
  const std::vector<Case> cases = {
      {"a body that returns", [](auto& ran) { ran.push_back("body"); }, 0, {"body"}},
      {"an end with a code",
       [](auto& ran) {
         ran.push_back("before");
         EndProgram(3);
       },
       3,
       {"before"}},
      {"an end from deep down",
       [](auto& ran) {
         EndDeepDown(20, 7);
         ran.push_back("after");
       },
       7,
       {}},
      {"an inner run's end leaves the outer one going",
       [](auto& ran) { ran.push_back("inner " + std::to_string(RunToEnd([] { EndProgram(5); }))); },
       0,
       {"inner 5"}},
      {"and the outer one ends by its own code",
       [](auto& ran) {
         ran.push_back("inner " + std::to_string(RunToEnd([] { EndProgram(5); })));
         EndProgram(9);
       },
       9,
       {"inner 5"}},
      {"an inner run that returns leaves no code behind",
       [](auto& ran) { ran.push_back("inner " + std::to_string(RunToEnd([] {}))); },
       0,
       {"inner 0"}},
  };
  // Twice over, so that one run's end leaves nothing to the next.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      std::vector<std::string> ran;
      EXPECT_EQ(RunToEnd([&] { c.body(ran); }), c.code) << c.what;
      EXPECT_EQ(ran, c.ran) << c.what;
    }
  }
}

}  // namespace
}  // namespace platform
