/*
 * Turns the 0-or-error-number results of a platform reader into a program that ends at the first
 * failure, so callers have no result to test.
 */
#include "pictures/data_file.h"

#include <utility>

#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"

namespace pictures {

DataFile::DataFile(std::string_view fileName) : name_(fileName) {
  platform::OpenedData opened = platform::OpenDataFile(PictureLanguage(), fileName);
  Check(opened.error, "cannot open");
  reader_ = std::move(opened.reader);
}

void DataFile::Read(std::span<std::uint8_t> bytes) { Check(reader_->Read(bytes), "cannot read"); }

void DataFile::Skip(std::uint32_t count) { Check(reader_->Skip(count), "cannot seek in"); }

void DataFile::Close() {
  // No Read, Skip or second Close may follow, since the reader is released here even when closing
  // it failed.
  const int error = reader_->Close();
  reader_.reset();
  Check(error, "cannot close");
}

void DataFile::Check(int errorNumber, std::string_view action) const {
  if (errorNumber == 0) return;
  std::string what(action);
  what += ' ';
  what += name_;
  platform::Fail(errorNumber, what);
}

}  // namespace pictures
