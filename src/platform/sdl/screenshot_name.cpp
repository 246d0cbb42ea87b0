/*
 * Tries the numbers 1 to 9999 in order and returns the first name that the caller's taken test
 * rejects, so a gap is filled before higher numbers.
 */
#include "platform/sdl/screenshot_name.h"

#include <array>
#include <cstdio>

namespace platform::sdl {

std::optional<std::string> NextScreenshotName(
    const std::function<bool(const std::string&)>& taken) {
  for (int n = 1; n <= kMaxScreenshotNumber; ++n) {
    std::array<char, 32> name{};
    std::snprintf(name.data(), name.size(), "gloambeast-%04d.png", n);
    std::string candidate{name.data()};
    if (!taken(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform::sdl
