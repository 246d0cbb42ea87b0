#include "backends/desktop/kept_settings.h"

namespace platform {

void KeptSettings::SetFullscreen(bool on, Clock::time_point now) {
  Settings next = settings_;
  next.fullscreen = on;
  Changed(next, now);
}

void KeptSettings::SetWindowSize(WindowSize size, Clock::time_point now) {
  Settings next = settings_;
  next.window = size;
  Changed(next, now);
}

void KeptSettings::SetReadAloud(bool on, Clock::time_point now) {
  Settings next = settings_;
  next.readAloud = on;
  Changed(next, now);
}

void KeptSettings::Changed(const Settings& next, Clock::time_point now) {
  if (next == settings_) return;
  settings_ = next;
  changedAt_ = now;
}

std::optional<KeptSettings::Clock::time_point> KeptSettings::Due() const {
  if (!changedAt_ || failed_) return std::nullopt;
  return *changedAt_ + kSettle;
}

void KeptSettings::SaveIfDue(Clock::time_point now) {
  const auto due = Due();
  if (due && now >= *due) Save();
}

void KeptSettings::Save() {
  if (!changedAt_ || failed_) return;
  failed_ = !SaveSettings(file_, settings_);
  changedAt_.reset();
}

}  // namespace platform
