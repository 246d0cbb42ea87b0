#include "backends/common/recorder.h"

#include <charconv>
#include <string>

namespace platform {

Recorder::Recorder(const std::filesystem::path& file, std::span<const KeptFile> kept)
    : out_(file, "--record", "recording", kept) {}

void MouseRecording::Observe(std::uint64_t clockMs, const MouseState& real) {
  if (lastWritten_ == real) return;
  // "CLOCK X Y BUTTONS\n" in decimal, by to_chars rather than printf (which
  // would bring the whole formatter into the page).
  std::string line;
  const auto put = [&line](auto value, char after) {
    char digits[24];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    line += after;
  };
  put(clockMs, ' ');
  put(unsigned{real.x}, ' ');
  put(unsigned{real.y}, ' ');
  put(unsigned{real.buttons}, '\n');
  Write(line);
  lastWritten_ = real;
}

}  // namespace platform
