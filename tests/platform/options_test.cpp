/*
 * Checks the command line in two layers. ParseCommandLine turns arguments into an action with
 * options or a one-line error and is tested on its result alone; OptionsFromArgv acts on that
 * result, so its tests capture the output streams and the exit code. Only a line that asks for a
 * normal run lets OptionsFromArgv return.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace platform {
namespace {

// Taking a vector lets the tests pass a braced list, including an empty one.
CommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

TEST(ParseCommandLine, DefaultsWithNoArguments) {
  const CommandLine line = Parse({});
  ASSERT_EQ(line.action, CommandLine::Action::Run);
  EXPECT_EQ(line.options.data, ".");
  EXPECT_FALSE(line.options.record || line.options.replay || line.options.screenshots);
  EXPECT_FALSE(line.options.headless || line.options.fullscreen || line.options.squarePixels);
  // Zero stands for no scale given. It cannot be mistaken for a choice, because --scale 0 is
  // rejected.
  EXPECT_EQ(line.options.scale, 0);
}

TEST(ParseCommandLine, ReadsEveryOption) {
  const CommandLine line =
      Parse({"--data", "pics", "--record", "out.rec", "--replay", "in.rec", "--headless",
             "--screenshots", "shots", "--fullscreen", "--scale", "10", "--square-pixels"});
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
  EXPECT_EQ(line.options.data, "pics");
  EXPECT_EQ(line.options.record, "out.rec");
  EXPECT_EQ(line.options.replay, "in.rec");
  EXPECT_EQ(line.options.screenshots, "shots");
  EXPECT_TRUE(line.options.headless && line.options.fullscreen && line.options.squarePixels);
  // Ten and one are the ends of the accepted range; 11 and 0 are among the rejected forms below.
  EXPECT_EQ(line.options.scale, 10);
  EXPECT_EQ(Parse({"--scale", "1"}).options.scale, 1);
}

TEST(ParseCommandLine, HelpAndVersion) {
  EXPECT_EQ(Parse({"--help"}).action, CommandLine::Action::ShowHelp);
  // A version request holds even after another option, but does not excuse a bad one: --help
  // followed by --bogus is rejected below.
  EXPECT_EQ(Parse({"--fullscreen", "--version"}).action, CommandLine::Action::ShowVersion);
  EXPECT_EQ(VersionLine(), "gloambeast 1.0.0");
}

TEST(ParseCommandLine, RejectsBadForms) {
  // An option name is not taken as a value, so --data followed by --fullscreen fails. Giving an
  // option twice fails even with the same meaning. The two --headless lines lack the --replay that
  // the accepted line above has.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--bogus"},
      {"game.dat"},
      {"-h"},
      {"--data"},
      {"--data", ""},
      {"--data", "--fullscreen"},
      {"--record"},
      {"--replay"},
      {"--screenshots"},
      {"--scale"},
      {"--scale", "0"},
      {"--scale", "11"},
      {"--scale", "-1"},
      {"--scale", "2x"},
      {"--scale", "two"},
      {"--scale", ""},
      {"--headless"},
      {"--headless", "--record", "x.rec"},
      {"--fullscreen", "--fullscreen"},
      {"--replay", "a", "--replay", "b"},
      {"--scale", "2", "--scale", "3"},
      {"--help", "--bogus"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (auto a : args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, CommandLine::Action::Reject);
    EXPECT_FALSE(line.error.empty());
    // The message is printed behind the program name as a single line, so it must not bring a line
    // break of its own.
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

TEST(OptionsFromArgv, ExitCodesAndOutput) {
  using platform_test::ExitCodeOf;
  const char* bad[] = {"gloambeast", "--headless"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, bad); }), 64);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(err.rfind("gloambeast: ", 0), 0u) << err;

  const char* version[] = {"gloambeast", "--version"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, version); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "gloambeast 1.0.0\n");

  const char* help[] = {"gloambeast", "--help"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, help); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), UsageText());

  const char* good[] = {"gloambeast", "--data", "d"};
  // The first argument is the program's name and must be skipped, not rejected as a stray word.
  EXPECT_EQ(OptionsFromArgv(3, good).data, "d");
}

}  // namespace
}  // namespace platform
