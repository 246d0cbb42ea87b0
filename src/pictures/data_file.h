#pragma once
// A picture file open for reading, from the run's data source. Every failed
// step ends the program with the failure report, naming the file as the
// game names it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/data_source.h"

namespace pictures {

class DataFile {
 public:
  explicit DataFile(std::string_view fileName);

  // Exactly bytes.size() bytes, or the program ends (100 if the file is short).
  void Read(std::span<std::uint8_t> bytes);
  void Skip(std::uint32_t count);
  void Close();

 private:
  void Check(int errorNumber, std::string_view action) const;

  std::string name_;
  std::unique_ptr<platform::DataReader> reader_;
};

}  // namespace pictures
