/*
 * Keeps files as byte vectors in a map and hands out readers that walk over those bytes without
 * copying them. A reader holds a view and its own position, so several can read one file
 * independently, but the stored bytes must stay in place while any is open.
 */
#include "backends/common/data_in_memory.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "platform/data_file_errors.h"

namespace platform {
namespace {

// "de" and "a" give "de/a"; an empty language gives "/a", the key that Open falls back to.
std::string Key(std::string_view language, std::string_view name) {
  std::string key(language);
  key += '/';
  key += name;
  return key;
}

class MemoryReader final : public DataReader {
 public:
  explicit MemoryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  int Read(std::span<std::uint8_t> bytes) override {
    if (bytes.size() > Left()) {
      // A short read copies nothing and uses up the rest, so a later read of one byte or more
      // fails too.
      at_ = bytes_.size();
      return kFileTooShort;
    }
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), bytes.size(), bytes.begin());
    at_ += bytes.size();
    return 0;
  }
  // Past the end is allowed, as in a file; the next read is short.
  int Skip(std::uint32_t count) override {
    // Left subtracts unsigned sizes, so at_ must not pass the end.
    at_ = std::min(bytes_.size(), at_ + count);
    return 0;
  }
  int Close() override { return 0; }

 private:
  std::size_t Left() const { return bytes_.size() - at_; }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

void DataInMemory::Add(std::string_view language, std::string_view name,
                       std::vector<std::uint8_t> bytes) {
  files_.insert_or_assign(Key(language, name), std::move(bytes));
}

OpenedData DataInMemory::Open(std::string_view language, std::string_view name) {
  auto file = files_.find(Key(language, name));
  if (file == files_.end()) file = files_.find(Key("", name));
  if (file == files_.end()) return {nullptr, kFileNotFound};
  return {std::make_unique<MemoryReader>(file->second), 0};
}

}  // namespace platform
