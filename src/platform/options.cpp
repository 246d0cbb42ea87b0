/*
 * Turns the command line into Options, or into a reason not to run. ParseCommandLine only builds a
 * result and writes nothing; OptionsFromArgv acts on it, returning the options for a run and
 * otherwise printing or reporting and ending the program. Arguments are taken from left to right
 * and the first bad one decides the result, so a later --help does not override it.
 */
#include "platform/options.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#ifndef GLOAM_VERSION
#define GLOAM_VERSION "1.0.0"
#endif

namespace platform {
namespace {

constexpr std::string_view kUsage =
    "usage: gloambeast [options]\n"
    "  --data DIR         read the picture files from DIR (default: the current directory)\n"
    "  --record FILE      write the mouse of this game to FILE\n"
    "  --replay FILE      play the mouse from FILE instead of the real one\n"
    "  --headless         no window, no sound, no waiting (needs --replay)\n"
    "  --screenshots DIR  save the screen as DIR/00001.png, ... after each answer and at the end\n"
    "  --fullscreen       fill the whole screen\n"
    "  --scale N          draw each pixel N times as large (1-10)\n"
    "  --square-pixels    keep the pixels square instead of 4:3\n"
    "  --help             show this text\n"
    "  --version          show the version\n";

CommandLine Reject(std::string error) {
  CommandLine rejected;
  rejected.action = CommandLine::Action::Reject;
  rejected.error = std::move(error) + " (try --help)";
  return rejected;
}

}  // namespace

std::string_view UsageText() { return kUsage; }
std::string VersionLine() { return std::string("gloambeast ") + GLOAM_VERSION; }

CommandLine ParseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  Options& options = line.options;
  // Optional until the loop is done: a value here means the option was already given, which is how
  // a repeat is noticed, and the defaults are filled in afterwards.
  std::optional<std::filesystem::path> data;
  std::optional<int> scale;
  bool help = false, version = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The value of an option that takes one: it must be there and must not
    // be another option.
    const auto value = [&]() -> std::optional<std::string_view> {
      // A path that itself begins with two dashes has to be written another way, such as ./--name.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
        return std::nullopt;
      }
      // Moving i on consumes the value, so the loop does not take it for the next argument.
      return args[++i];
    };
    const auto pathOption = [&](std::optional<std::filesystem::path>& into,
                                std::string_view what) -> std::optional<CommandLine> {
      // Tested before the value is taken, so a repeat is reported as one even when its value is
      // missing.
      if (into) return Reject(std::string(arg) + " given twice");
      const auto v = value();
      if (!v) return Reject(std::string(arg) + " needs " + std::string(what));
      into = std::filesystem::path(*v);
      return std::nullopt;
    };
    const auto flag = [&](bool& into) -> std::optional<CommandLine> {
      if (into) return Reject(std::string(arg) + " given twice");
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
    } else if (arg == "--screenshots") {
      rejected = pathOption(options.screenshots, "a directory");
    } else if (arg == "--headless") {
      rejected = flag(options.headless);
    } else if (arg == "--fullscreen") {
      rejected = flag(options.fullscreen);
    } else if (arg == "--square-pixels") {
      rejected = flag(options.squarePixels);
    } else if (arg == "--help") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else if (arg == "--scale") {
      const auto v = value();
      // The 0 matters: for a number too large for int, from_chars passes over the digits but
      // leaves n alone, and the test n < 1 then refuses it. Text such as 3x is refused because
      // parsing stops before the x, short of end.
      int n = 0;
      const char* end = v ? v->data() + v->size() : nullptr;
      if (scale) {
        rejected = Reject("--scale given twice");
      } else if (!v || std::from_chars(v->data(), end, n).ptr != end || n < 1 || n > kMaxScale) {
        rejected = Reject("--scale needs a whole number 1-10");
      } else {
        scale = n;
      }
    } else {
      rejected = Reject("unknown argument '" + std::string(arg) + "'");
    }
    if (rejected) return *rejected;
  }

  // Comes before help and version are looked at, so --headless --help without a replay is
  // rejected.
  if (options.headless && !options.replay) return Reject("--headless needs --replay FILE");
  options.data = data.value_or(".");
  // 0 stands for no --scale, which no accepted value can be.
  options.scale = scale.value_or(0);
  // Help wins when both were given, in whatever order.
  if (help) {
    line.action = CommandLine::Action::ShowHelp;
  } else if (version) {
    line.action = CommandLine::Action::ShowVersion;
  }
  return line;
}

Options OptionsFromArgv(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  // Starts at 1 to pass over the program's name. The views borrow the strings of argv, and the
  // parser copies what it keeps.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLine line = ParseCommandLine(args);
  // EndProgram must not return: the help and version cases have no break, and no return statement
  // follows the last call.
  switch (line.action) {
    // The options are a member of line, so without the move they would be copied.
    case CommandLine::Action::Run: return std::move(line.options);
    case CommandLine::Action::ShowHelp:
      std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
      std::fflush(stdout);
      EndProgram(0);
    case CommandLine::Action::ShowVersion:
      std::printf("%s\n", VersionLine().c_str());
      std::fflush(stdout);
      EndProgram(0);
    case CommandLine::Action::Reject: break;
  }
  EndProgram(kExitUsage, line.error);
}

}  // namespace platform
