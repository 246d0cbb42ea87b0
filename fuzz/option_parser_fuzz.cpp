// Any arguments to the program (the input split at its NUL bytes). Every
// refusal is one message that stays one line as printed, whatever the
// arguments hold; and an option's value gives the same result whether it
// follows an equals sign or comes as the next argument.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/common/command_line.h"
#include "fuzz_support.h"
#include "platform/program_exit.h"

namespace {

using platform::CommandLine;

constexpr std::string_view kValued[] = {"--data",        "--record",     "--replay",
                                        "--screenshots", "--speech-log", "--scale"};

bool TakesValue(std::string_view arg) {
  for (const std::string_view name : kValued) {
    if (arg == name) return true;
  }
  return false;
}

bool SameOptions(const platform::Options& a, const platform::Options& b) {
  const platform::WindowStart& x = a.window;
  const platform::WindowStart& y = b.window;
  return a.data == b.data && a.record == b.record && a.replay == b.replay &&
         a.screenshots == b.screenshots && a.speechLog == b.speechLog && a.headless == b.headless &&
         a.readAloud == b.readAloud && x.scale == y.scale && x.saved == y.saved &&
         x.squarePixels == y.squarePixels && x.integerScaling == y.integerScaling &&
         x.fullscreen == y.fullscreen;
}

bool SameResult(const CommandLine& a, const CommandLine& b) {
  return a.action == b.action && a.error == b.error && SameOptions(a.options, b.options);
}

CommandLine Parse(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return platform::ParseCommandLine(views);
}

// A message as Warn prints it: no control byte, nothing that is not
// UTF-8, so one line on any terminal.
void CheckOneLine(const std::string& error) {
  const std::string shown = platform::Printable(error);
  for (const char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    fuzzing::Require(byte >= 0x20 && byte != 0x7F, "a control byte in a message");
  }
  fuzzing::Require(platform::Printable(shown).size() >= shown.size(), "printable text shrank");
  fuzzing::Require(shown.find("\xC2\x85") == std::string::npos, "a C1 line break in a message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  while (!input.empty() && args.size() < 64) {
    const std::size_t end = input.find('\0');
    args.emplace_back(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  const CommandLine line = Parse(args);
  if (line.action == CommandLine::Action::Reject) {
    fuzzing::Require(!line.error.empty(), "a refusal that says nothing");
    CheckOneLine(line.error);
  } else {
    fuzzing::Require(line.error.empty(), "a message without a refusal");
  }

  // Each "--name value" as "--name=value", and each "--name=value" as two
  // arguments, where the value is one the split form takes.
  std::vector<std::string> joined, split;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool valued = TakesValue(arg) && i + 1 < args.size() && !args[i + 1].empty() &&
                        !args[i + 1].starts_with("-");
    if (valued) {
      joined.push_back(arg + "=" + args[i + 1]);
      split.push_back(arg);
      split.push_back(args[++i]);
      continue;
    }
    joined.push_back(arg);
    const std::size_t equals = arg.find('=');
    const std::string_view name = std::string_view(arg).substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view() : std::string_view(arg).substr(equals + 1);
    if (equals != std::string::npos && TakesValue(name) && !value.empty() &&
        !value.starts_with("-")) {
      split.emplace_back(name);
      split.emplace_back(value);
    } else {
      split.push_back(arg);
    }
  }
  fuzzing::Require(SameResult(Parse(joined), line), "--name=value differs from --name value");
  fuzzing::Require(SameResult(Parse(split), line), "--name value differs from --name=value");
  return 0;
}
