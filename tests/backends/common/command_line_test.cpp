/*
 * Checks how arguments become either options to run with, a request for help or the version, or a
 * refusal with a message. Most cases call the parser directly and look at the action first, since
 * the options matter only when the action is Run. The last test goes through OptionsFromArgv,
 * which turns the same outcomes into printed text and an exit code, and returns only for arguments
 * the game can run with.
 */
#include "backends/common/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "text_files.h"

namespace platform {
namespace {

// Taking a vector lets the tests write the arguments as a braced list, and an empty list for none.
CommandLine Parse(std::vector<std::string_view> args) { return ParseCommandLine(args); }

TEST(ParseCommandLine, DefaultsWithNoArguments) {
  const CommandLine line = Parse({});
  ASSERT_EQ(line.action, CommandLine::Action::Run);
  EXPECT_FALSE(line.options.data);
  EXPECT_FALSE(line.options.record || line.options.replay || line.options.screenshots);
  EXPECT_FALSE(line.options.headless || line.options.window.fullscreen ||
               line.options.window.squarePixels);
  // Zero means no scale was asked for; it cannot be mistaken for a choice, because --scale itself
  // takes 1 to 10 and refuses 0.
  EXPECT_EQ(line.options.window.scale, 0);
}

TEST(ParseCommandLine, ReadsEveryOption) {
  const CommandLine line =
      Parse({"--data", "pics", "--record", "out.rec", "--replay", "in.rec", "--headless",
             "--screenshots", "shots", "--fullscreen", "--scale", "10", "--square-pixels"});
  // Asserted before the options are read, so that a refusal shows its own message instead of a row
  // of wrong values.
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.error;
  EXPECT_EQ(line.options.data, "pics");
  EXPECT_EQ(line.options.record, "out.rec");
  EXPECT_EQ(line.options.replay, "in.rec");
  EXPECT_EQ(line.options.screenshots, "shots");
  EXPECT_TRUE(line.options.headless && line.options.window.fullscreen &&
              line.options.window.squarePixels);
  EXPECT_EQ(line.options.window.scale, 10);
  // The lowest scale allowed; the 10 above is the highest.
  EXPECT_EQ(Parse({"--scale", "1"}).options.window.scale, 1);
  const CommandLine speech = Parse({"--quiet", "--speech-log", "said", "--speech-drops", "lost"});
  ASSERT_EQ(speech.action, CommandLine::Action::Run) << speech.error;
  EXPECT_TRUE(speech.options.quiet);
  EXPECT_FALSE(speech.options.readAloud);
  EXPECT_EQ(speech.options.speechLog, "said");
  EXPECT_EQ(speech.options.speechDrops, "lost");
  EXPECT_FALSE(line.options.continueGame);
  EXPECT_TRUE(Parse({"--continue", "--fullscreen"}).options.continueGame);
}

TEST(ParseCommandLine, AttachedValuesAndShortForms) {
  struct Case {
    std::vector<std::string_view> args;
    CommandLine::Action action;
    std::optional<std::string_view> data;  // none: the game looks for its pictures
    int scale;
  };
  // An attached value starts after the first equals sign, so --data=a=b names the folder "a=b". A
  // scale of 0 in the table means the option was not given.
  const std::vector<Case> cases = {
      {{"--scale=3"}, CommandLine::Action::Run, std::nullopt, 3},
      {{"--data=pics", "--scale", "2"}, CommandLine::Action::Run, "pics", 2},
      {{"--data=a=b"}, CommandLine::Action::Run, "a=b", 0},
      {{"--integer-scaling", "--scale=10"}, CommandLine::Action::Run, std::nullopt, 10},
      {{"-h"}, CommandLine::Action::ShowHelp, std::nullopt, 0},
      {{"-V"}, CommandLine::Action::ShowVersion, std::nullopt, 0},
      {{"--fullscreen", "--version"}, CommandLine::Action::ShowVersion, std::nullopt, 0},
      // Help wins over a missing --replay, and over a version asked with it.
      {{"--help", "--headless"}, CommandLine::Action::ShowHelp, std::nullopt, 0},
      {{"--headless", "-V", "-h"}, CommandLine::Action::ShowHelp, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (auto a : c.args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.args);
    ASSERT_EQ(line.action, c.action) << line.error;
    // For help and version the table's data and scale are only fillers, so they are not compared.
    if (c.action != CommandLine::Action::Run) continue;
    EXPECT_EQ(line.options.data, c.data);
    EXPECT_EQ(line.options.window.scale, c.scale);
  }
  EXPECT_TRUE(Parse({"--integer-scaling"}).options.window.integerScaling);
  EXPECT_FALSE(Parse({}).options.window.integerScaling);
  EXPECT_EQ(VersionLine(), "gloambeast " GLOAM_VERSION);
}

TEST(ParseCommandLine, RejectsBadForms) {
  // Each row breaks one rule. Values must be present, not empty and not look like another option;
  // switches take no value; nothing may be given twice, even once attached and once apart, as in
  // --scale=3 --scale 3. Scales 0 and 11 lie just outside the range. An unknown option is refused
  // even beside --help, though --help does excuse a --headless that lacks its --replay.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--bogus"},
      {"game.dat"},
      {"-x"},
      {"-help"},
      {"--data"},
      {"--data="},
      {"--scale="},
      {"--scale=0"},
      {"--scale=3", "--scale", "3"},
      {"--fullscreen=yes"},
      {"--help=me"},
      {"--integer-scaling", "--integer-scaling"},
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
      {"--continue", "--replay", "x.rec"},  // a replay never reads the kept game
      {"--continue=yes"},
      {"--continue", "--continue"},
      {"--fullscreen", "--fullscreen"},
      {"--replay", "a", "--replay", "b"},
      {"--scale", "2", "--scale", "3"},
      {"--help", "--bogus"},
      {"--quiet", "--read-aloud"},
      {"--quiet", "--quiet"},
      {"--speech-drops"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (auto a : args) shown += std::string(a) + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, CommandLine::Action::Reject);
    EXPECT_FALSE(line.error.empty());
    // The message must fit one line, because OptionsFromArgv is held below to exactly one line on
    // stderr.
    EXPECT_EQ(line.error.find('\n'), std::string::npos);
  }
}

// Each part starts its capture before the call and fetches the text after it, which also ends the
// capture so that the next one can begin.
TEST(OptionsFromArgv, ExitCodesAndOutput) {
  using gloamtest::ExitCodeOf;
  const char* bad[] = {"gloambeast", "--headless"};
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, bad); }), 64);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(err.rfind("gloambeast: ", 0), 0u) << err;

  const char* version[] = {"gloambeast", "--version"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, version); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "gloambeast " GLOAM_VERSION "\n");

  const char* help[] = {"gloambeast", "--help"};
  testing::internal::CaptureStdout();
  EXPECT_EQ(ExitCodeOf([&] { OptionsFromArgv(2, help); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), UsageText());

  const char* good[] = {"gloambeast", "--data", "d"};
  // Good arguments end nothing: the call returns the options, and no exit code is involved.
  EXPECT_EQ(OptionsFromArgv(3, good).data, "d");
}

}  // namespace
}  // namespace platform
