/*
 * Holds the run's one data source and forwards each open to it. Installing another destroys the
 * one before, so a reference to the old source must not be kept.
 */
#include "platform/data_source.h"

#include <utility>

#include "platform/data_file_errors.h"

namespace platform {
namespace {

std::unique_ptr<DataSource> installed;

}  // namespace

void InstallDataSource(std::unique_ptr<DataSource> source) { installed = std::move(source); }

OpenedData OpenDataFile(std::string_view language, std::string_view name) {
  if (!installed) return {nullptr, kFileNotFound};
  return installed->Open(language, name);
}

}  // namespace platform
