#pragma once
// Names for the pictures F12 takes: gloambeast-2026-12-20-142530-123.png,
// the local time to the millisecond, so that they sort by the time taken; a
// name already taken moves on by a millisecond, so no earlier picture is
// ever overwritten.
#include <functional>
#include <optional>
#include <string>

namespace platform::sdl {

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

LocalTime LocalTimeNow();

// The first free name from that time on within its second, or nothing.
std::optional<std::string> NextScreenshotName(LocalTime time,
                                              const std::function<bool(const std::string&)>& taken);

}  // namespace platform::sdl
