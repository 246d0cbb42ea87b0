/*
 * Collects setting changes on the caller's thread and saves them on a second one. The setters go
 * through Changed, which gathers changed keys in unsaved_; HandOver moves these to pending_, and
 * SaveLoop takes them from there. The mutex guards pending_, saving_ and stopping_, while
 * settings_, unsaved_ and changedAt_ belong to the calling thread and have no lock.
 */
#include "backends/desktop/kept_settings.h"

#include <utility>

namespace platform {

KeptSettings::KeptSettings(std::filesystem::path file, std::optional<Settings> loaded)
    : file_(std::move(file)),
      settings_(loaded.value_or(Settings{})),
      failed_(!loaded),
      saver_([this] { SaveLoop(); }) {}

KeptSettings::~KeptSettings() {
  Flush();
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  saver_.join();
}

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
  // Must come before settings_ is replaced, as the difference is taken against the old values.
  unsaved_ = Overlaid(unsaved_, ChangedKeys(settings_, next));
  settings_ = next;
  changedAt_ = now;
}

std::optional<KeptSettings::Clock::time_point> KeptSettings::Due() const {
  if (!changedAt_ || failed_) return std::nullopt;
  // Every real change restarts the wait: changes at 0 and 300 ms make the save due at 800 ms.
  return *changedAt_ + kSettle;
}

void KeptSettings::SaveIfDue(Clock::time_point now) {
  const auto due = Due();
  if (due && now >= *due) HandOver();
}

void KeptSettings::Flush() {
  HandOver();
  std::unique_lock lock(mutex_);
  // Both are tested, since a save already taken from pending_ may still be writing.
  idle_.wait(lock, [this] { return !pending_ && !saving_; });
}

void KeptSettings::HandOver() {
  if (!changedAt_ || failed_) return;
  {
    const std::scoped_lock lock(mutex_);
    // Changes the thread has not yet taken are kept, with newer values laid over them.
    pending_ = Overlaid(pending_.value_or(Settings{}), unsaved_);
  }
  unsaved_ = Settings{};
  changedAt_.reset();
  wake_.notify_one();
}

void KeptSettings::SaveLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping, with nothing left to save
    const Settings changes = *pending_;
    // Emptying pending_ and setting saving_ under one lock keeps Flush from seeing a false idle
    // moment.
    pending_.reset();
    saving_ = true;
    // Released during the write so that HandOver does not wait for the disk.
    lock.unlock();
    const bool saved = failed_ || SaveSettings(file_, changes);
    lock.lock();
    if (!saved) failed_ = true;
    saving_ = false;
    idle_.notify_all();
  }
}

}  // namespace platform
