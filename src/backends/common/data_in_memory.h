#pragma once
// Picture files held in memory, by language and name: the data source of a
// program that has no files (the page).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_source.h"

namespace platform {

class DataInMemory final : public DataSource {
 public:
  // The file NAME of the language ("" for English), replacing any before.
  void Add(std::string_view language, std::string_view name, std::vector<std::uint8_t> bytes);

  // What is added stays for as long as a reader of it is open.
  OpenedData Open(std::string_view language, std::string_view name) override;

 private:
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
};

}  // namespace platform
