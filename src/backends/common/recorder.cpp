#include "backends/common/recorder.h"

#include <cstdio>
#include <string_view>

namespace platform {

Recorder::Recorder(const std::filesystem::path& file, std::span<const KeptFile> kept)
    : out_(file, "--record", "recording", kept) {}

void MouseRecording::Observe(std::uint64_t clockMs, const MouseState& real) {
  if (lastWritten_ == real) return;
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "%llu %u %u %u\n", static_cast<unsigned long long>(clockMs),
                    unsigned{real.x}, unsigned{real.y}, unsigned{real.buttons});
  Write(std::string_view(line, static_cast<std::size_t>(length)));
  lastWritten_ = real;
}

}  // namespace platform
