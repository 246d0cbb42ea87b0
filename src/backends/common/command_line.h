#pragma once
// The command line.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backends/common/view_geometry.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

struct Options {
  std::optional<std::filesystem::path> data;  // unset: the game looks for its pictures
  std::optional<std::filesystem::path> record, replay, screenshots, speechLog, speechDrops;
  bool headless = false;
  bool readAloud = false, quiet = false;
  bool continueGame = false;  // --continue: go on with the game kept unfinished
  WindowStart window;         // --scale, --fullscreen, --square-pixels, --integer-scaling
  // One-switch scanning: the highlight steps on every this many ms.
  std::optional<int> switchScanMs;
  std::optional<std::string_view> language;  // a code of kLanguageCodes
};

inline constexpr int kMaxScale = 10;
inline constexpr int kDefaultScanMs = 2000;
inline constexpr int kShortestScanMs = 200;
inline constexpr int kLongestScanMs = 60000;

// "1.5" -> 1500: seconds with at most three decimals, within the scan's
// limits; none for anything else.
std::optional<int> ScanStepMs(std::string_view seconds);

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Reject };
  Action action = Action::Run;
  Options options;
  std::string error;  // for Reject: what is wrong; Warn shows the user's text in it safely
};

// args: the arguments after the program name.
// --data DIR, --record FILE, --replay FILE, --headless (needs --replay),
// --continue (not with --replay),
// --screenshots DIR, --fullscreen, --scale N (1-10), --square-pixels,
// --integer-scaling, --read-aloud, --quiet (not both), --speech-log FILE,
// --speech-drops FILE, --switch-scan[=SECONDS] (0.2-60, default 2),
// --language CODE, -h/--help, -V/--version;
// "--name=value" for those with a value. Help and version win over every
// other mistake but an unknown or doubled argument.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

std::string_view UsageText();
// "gloambeast <version>"
std::string VersionLine();

// For main: parses argv; --help and --version print to stdout and throw
// ProgramExit{0} (kExitCannotWrite when standard output cannot take them); a
// bad command line prints one stderr line and throws ProgramExit{kExitUsage}.
Options OptionsFromArgv(int argc, const char* const* argv);

}  // namespace platform
