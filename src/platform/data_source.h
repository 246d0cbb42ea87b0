#pragma once
// Where the picture files come from: the desktop reads them from a folder,
// the page from its own memory. The pictures module opens a file by the
// name the game gives it and reads it a step at a time; each step answers
// 0 or the data-file error number it failed with (data_file_errors.h), and
// the pictures module reports it.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace platform {

class DataReader {
 public:
  virtual ~DataReader() = default;
  // Exactly bytes.size() bytes: kFileTooShort where the file ends first.
  virtual int Read(std::span<std::uint8_t> bytes) = 0;
  // Passes over count bytes without reading them.
  virtual int Skip(std::uint32_t count) = 0;
  virtual int Close() = 0;
};

struct OpenedData {
  std::unique_ptr<DataReader> reader;  // none when the open failed
  int error = 0;
};

class DataSource {
 public:
  virtual ~DataSource() = default;
  // The file of that name, the language's own where it has one ("" for
  // English), else the English one.
  virtual OpenedData Open(std::string_view language, std::string_view name) = 0;
};

// The source of this run's picture files; before the first is read.
void InstallDataSource(std::unique_ptr<DataSource> source);
// From the installed source; with none, every file is not found.
OpenedData OpenDataFile(std::string_view language, std::string_view name);

}  // namespace platform
