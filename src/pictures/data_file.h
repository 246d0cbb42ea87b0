#pragma once
// A picture file open for reading. Every failed step ends the program with
// the failure report, naming the file as the game names it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pictures {

class DataFile {
 public:
  explicit DataFile(std::string_view fileName);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Exactly bytes.size() bytes, or the program ends (100 if the file is short).
  void Read(std::span<std::uint8_t> bytes);
  long Position();
  void Seek(long position);
  void Close();

 private:
  [[noreturn]] void FailWith(int errorNumber, std::string_view action) const;

  std::string name_;
  int fd_ = -1;
};

}  // namespace pictures
