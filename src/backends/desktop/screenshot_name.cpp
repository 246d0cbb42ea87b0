/*
 * Reads the local time with milliseconds and turns it into a picture name that the caller's test
 * reports as free. The check does not reserve the name.
 */
#include "backends/desktop/screenshot_name.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform::sdl {

LocalTime LocalTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The same clock reading gives seconds and milliseconds, so they match; the remainder of 1234567
  // ms by one second is 567.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) %
                  std::chrono::seconds{1};
  // The C calendar counts years from 1900 and months from 0.
  return LocalTime{local.tm_year + 1900,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec,
                   static_cast<int>(ms.count())};
}

std::optional<std::string> NextScreenshotName(
    LocalTime time, const std::function<bool(const std::string&)>& taken) {
  // Starting at 997, the names tried end in 997, 998 and 999. Going past that would need a carry
  // into the seconds.
  for (int ms = time.millisecond; ms < 1000; ++ms) {
    std::array<char, 64> name{};
    std::snprintf(name.data(), name.size(), "gloambeast-%04d-%02d-%02d-%02d%02d%02d-%03d.png",
                  time.year, time.month, time.day, time.hour, time.minute, time.second, ms);
    std::string candidate{name.data()};
    if (!taken(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace platform::sdl
