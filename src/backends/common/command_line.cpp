/*
 * Turns the arguments after the program name into a checked set of options, or into a request to
 * show help, show the version or refuse with a message. ParseCommandLine neither prints nor ends
 * the program: it goes through the arguments once, stops at the first one it refuses, and compares
 * options with each other only after the loop. OptionsFromArgv wraps it for main and does the
 * printing and the ending.
 */
#include "backends/common/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "backends/common/languages.h"

// GLOAM_VERSION: the project's version, from the build.

namespace platform {
namespace {

// The limits and defaults are typed out here and in the messages of ParseCommandLine, not built
// from kMaxScale, kDefaultScanMs and the like, so a change to those constants must be repeated in
// the text.
constexpr std::string_view kUsage =
    "gloambeast: a night in a seven-room house for young children, played with the mouse alone\n"
    "usage: gloambeast [options]\n"
    "  --data DIR         read the picture files from DIR (default: looked for, see the man page)\n"
    "  --record FILE      write the mouse of this game to FILE\n"
    "  --replay FILE      play the mouse from FILE instead of the real one\n"
    "  --headless         no window, no sound, no waiting (needs --replay)\n"
    "  --continue         go on with the last game left unfinished\n"
    "  --screenshots DIR  save the screen as DIR/00001.png, ... after each answer and at the end\n"
    "  --fullscreen       fill the whole screen\n"
    "  --scale N          open a window N x 320 by N x 240: each pixel N wide, 1.2 N tall (1-10)\n"
    "  --integer-scaling  whole-number scales only, perfectly sharp (4 x 5 on a 1080-line screen)\n"
    "  --square-pixels    keep the pixels square instead of 4:3\n"
    "  --read-aloud       read every answer and every word clicked aloud (the default where\n"
    "                     there is a voice, unless R turned it off or it is a replay)\n"
    "  --quiet            start without reading aloud\n"
    "  --speech-log FILE  write each thing read aloud to FILE, one line with its time\n"
    "  --speech-drops FILE  write each thing the voice dropped or cut to FILE\n"
    "  --switch-scan[=S]  one switch: the highlight steps on every S seconds (default 2)\n"
    "                     and Space, Enter, a controller button or a press chooses\n"
    "  --language CODE    play in en, es, fr, de, it or pt-BR (default: the environment's;\n"
    "                     English for --headless and --replay)\n"
    "  -h, --help         show this text\n"
    "  -V, --version      show the version\n"
    "  (--scale=3 and --data=DIR work as well)\n"
    "keys: F11 or Alt+Enter fullscreen, Escape leave fullscreen, F12 save a picture,\n"
    "      R read aloud or quiet; without a pointer: arrows, Tab and Shift+Tab move,\n"
    "      Enter or Space chooses, Backspace or Escape answers \"end\" to the quit question\n";

// The options of the result stay at their defaults, so nothing parsed before the mistake is passed
// on.
CommandLine Reject(std::string error) {
  CommandLine rejected;
  rejected.action = CommandLine::Action::Reject;
  rejected.error = std::move(error) + " (try --help)";
  return rejected;
}

}  // namespace

std::string_view UsageText() { return kUsage; }

// Works in whole numbers, so nothing is rounded: "1.5" splits into 1 and "5", which is read as
// 500, giving 1500. "2" has no point and gives 2000, while ".5" and "2." are refused because one
// side is empty.
std::optional<int> ScanStepMs(std::string_view seconds) {
  const auto point = seconds.find('.');
  const std::string_view whole = seconds.substr(0, point);
  const std::string_view part =
      point == seconds.npos ? std::string_view{} : seconds.substr(point + 1);
  if (whole.empty() || part.size() > 3 || (point != seconds.npos && part.empty()))
    return std::nullopt;
  int s = 0;
  // The number must reach the end of the text, which refuses "1x" and, as whole is not empty here,
  // text without a number too.
  if (std::from_chars(whole.data(), whole.data() + whole.size(), s).ptr !=
          whole.data() + whole.size() ||
      s > kLongestScanMs / 1000) {
    return std::nullopt;
  }
  int ms = 0;
  // Three rounds whatever the length, with zeros for missing digits: "25" goes 2, 25, 250.
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = i < part.size() ? part[i] : '0';
    if (c < '0' || c > '9') return std::nullopt;
    ms = ms * 10 + (c - '0');
  }
  const int total = s * 1000 + ms;
  // The upper limit is tested again because 60.5 passes the test on whole seconds but comes to
  // 60500.
  if (total < kShortestScanMs || total > kLongestScanMs) return std::nullopt;
  return total;
}
std::string VersionLine() { return std::string("gloambeast ") + GLOAM_VERSION; }

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  Options& options = line.options;
  std::optional<std::filesystem::path> data;
  std::optional<int> scale;
  bool help = false, version = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    // "--name=value" is "--name value".
    std::string_view arg = args[i];
    std::optional<std::string_view> attached;
    // The first equals sign splits, so --data=a=b has the value "a=b". Short options are not
    // split: -h=1 stays whole and ends as unknown.
    if (const auto equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
      attached = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // The value of an option that takes one: it must be there and must not
    // be another option.
    const auto value = [&]() -> std::optional<std::string_view> {
      // An attached value may begin with a dash, which a separate one may not: --data=-x is taken,
      // --data -x is refused.
      if (attached) return attached->empty() ? std::nullopt : attached;
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("-")) {
        return std::nullopt;
      }
      // Moves the loop's own index on, so the value is not parsed again as an argument; call this
      // once for each option.
      return args[++i];
    };
    // Fills one path option, or returns the rejection. The optional being filled is itself the
    // sign that the option was given before.
    const auto pathOption = [&](std::optional<std::filesystem::path>& into,
                                std::string_view what) -> std::optional<CommandLine> {
      if (into) return Reject(std::string(arg) + " given twice");
      const auto v = value();
      if (!v) return Reject(std::string(arg) + " needs " + std::string(what));
      into = std::filesystem::path(*v);
      return std::nullopt;
    };
    // With once false a repeat is accepted, so "--help -h" still shows the help.
    const auto flag = [&](bool& into, bool once = true) -> std::optional<CommandLine> {
      if (attached) return Reject(std::string(arg) + " takes no value");
      if (into && once) return Reject(std::string(arg) + " given twice");
      into = true;
      return std::nullopt;
    };

    std::optional<CommandLine> rejected;
    if (arg == "--data") {
      rejected = pathOption(data, "a directory");
    } else if (arg == "--record") {
      rejected = pathOption(options.record, "a file");
    } else if (arg == "--replay") {
      rejected = pathOption(options.replay, "a file");
    } else if (arg == "--speech-log") {
      rejected = pathOption(options.speechLog, "a file");
    } else if (arg == "--speech-drops") {
      rejected = pathOption(options.speechDrops, "a file");
    } else if (arg == "--read-aloud") {
      rejected = flag(options.readAloud);
    } else if (arg == "--quiet") {
      rejected = flag(options.quiet);
    } else if (arg == "--switch-scan") {
      // The step only after an equals sign: a bare --switch-scan takes no value.
      const auto step = attached ? ScanStepMs(*attached) : std::optional<int>{kDefaultScanMs};
      // An empty value, as in --switch-scan=, is refused by ScanStepMs and does not fall back to
      // the default step.
      if (options.switchScanMs) {
        rejected = Reject("--switch-scan given twice");
      } else if (!step) {
        rejected = Reject("--switch-scan needs seconds 0.2-60, as --switch-scan=1.5");
      } else {
        options.switchScanMs = step;
      }
    } else if (arg == "--screenshots") {
      rejected = pathOption(options.screenshots, "a directory");
    } else if (arg == "--headless") {
      rejected = flag(options.headless);
    } else if (arg == "--continue") {
      rejected = flag(options.continueGame);
    } else if (arg == "--fullscreen") {
      rejected = flag(options.window.fullscreen);
    } else if (arg == "--square-pixels") {
      rejected = flag(options.window.squarePixels);
    } else if (arg == "--integer-scaling") {
      rejected = flag(options.window.integerScaling);
    } else if (arg == "--help" || arg == "-h") {
      rejected = flag(help, false);
    } else if (arg == "--version" || arg == "-V") {
      rejected = flag(version, false);
    } else if (arg == "--language") {
      const auto v = value();
      if (options.language) {
        rejected = Reject("--language given twice");
      } else if (!v || !KnownLanguage(*v)) {
        rejected = Reject("--language needs one of " + LanguageList());
      } else {
        // Stores the spelling of kLanguageCodes, so "pt_br" is kept as "pt-BR" and the view points
        // into that constant table, not into the arguments.
        options.language = KnownLanguage(*v);
      }
    } else if (arg == "--scale") {
      const auto v = value();
      int n = 0;
      // Without a value this is null, but the test of v below comes before from_chars uses it.
      // "3x" stops short of the end, and a number too large for int leaves n at 0, so both are
      // refused.
      const char* end = v ? v->data() + v->size() : nullptr;
      if (scale) {
        rejected = Reject("--scale given twice");
      } else if (!v || std::from_chars(v->data(), end, n).ptr != end || n < 1 || n > kMaxScale) {
        rejected = Reject("--scale needs a whole number 1-10");
      } else {
        scale = n;
      }
    } else {
      // Uses args[i] and not arg, so that the message shows the argument whole, with its "=value";
      // i still points at it because value() was not called.
      rejected = Reject("unknown argument '" + std::string(args[i]) + "'");
    }
    if (rejected) return *rejected;
  }

  // Asking for help or the version is never a mistake in the rest.
  if (help) {
    line.action = CommandLine::Action::ShowHelp;
    return line;
  }
  // Tested after help, so help wins when both are asked for.
  if (version) {
    line.action = CommandLine::Action::ShowVersion;
    return line;
  }
  // These checks wait until the loop is over, so the order of the arguments does not matter:
  // --headless may come before --replay.
  if (options.headless && !options.replay) return Reject("--headless needs --replay FILE");
  if (options.quiet && options.readAloud) return Reject("--quiet and --read-aloud contradict");
  if (options.continueGame && options.replay) {
    return Reject("--continue goes on with the kept game, --replay plays a file: not both");
  }
  options.data = std::move(data);
  // 0 means that no --scale was given; it cannot be mistaken for a real one, as those start at 1.
  options.window.scale = scale.value_or(0);
  return line;
}

namespace {

// Help and version go to standard output; a full disk or a closed pipe there
// is an error like any other failed write.
[[noreturn]] void PrintOrFail(std::string_view text) {
  // fwrite may only fill the buffer of stdout, so a full disk can first show in the flush. Success
  // needs the full count, the flush and a clear error flag.
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written && std::ferror(stdout) == 0) EndProgram(0);
  // Read at once, before building the message can change it.
  const int reason = errno;
  EndProgram(kExitCannotWrite, std::string("cannot write to standard output: ") +
                                   (reason != 0 ? std::strerror(reason) : "write failed"));
}

}  // namespace

Options OptionsFromArgv(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  // Starts at 1 to pass over the program name. The views point into argv and copy nothing.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLine line = ParseCommandLine(args);
  switch (line.action) {
    case CommandLine::Action::Run: return std::move(line.options);
    // PrintOrFail does not return, so neither of these cases runs on into the next.
    case CommandLine::Action::ShowHelp: PrintOrFail(kUsage);
    case CommandLine::Action::ShowVersion: PrintOrFail(VersionLine() + "\n");
    case CommandLine::Action::Reject: break;
  }
  EndProgram(kExitUsage, line.error);
}

}  // namespace platform
