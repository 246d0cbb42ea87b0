#pragma once
// The picture files in a folder on disk, a language's own in FOLDER/CODE/:
// the desktop's data source.
#include <filesystem>
#include <string_view>

#include "platform/data_source.h"

namespace platform {

class DataFolder final : public DataSource {
 public:
  // An empty folder is the current directory.
  explicit DataFolder(std::filesystem::path folder);

  OpenedData Open(std::string_view language, std::string_view name) override;
  // The file Open would read: FOLDER/CODE/NAME where that is there, else
  // FOLDER/NAME.
  std::filesystem::path PathOf(std::string_view language, std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

// Installs a DataFolder of the folder as the run's data source.
void UseDataFolder(const std::filesystem::path& folder);

}  // namespace platform
