#pragma once
// Names for the screenshots F12 takes: gloambeast-0001.png, -0002, ...; the
// first one not yet taken, so no earlier screenshot is ever overwritten.
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

inline constexpr int kMaxScreenshotNumber = 9999;

// The first free name, or nothing when all are taken.
std::optional<std::string> NextScreenshotName(const std::function<bool(const std::string&)>& taken);

}  // namespace platform::sdl
