/*
 * Checks a store of files held in memory that answers as files on disk would. A file is added
 * under a language and a name, with the empty language standing for English; opening gives either
 * an error or a reader that moves through the bytes.
 */
#include "backends/common/data_in_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/data_file_errors.h"

namespace gloamtest {
namespace {

// English "title" 1 2 3 4, German "play" 9 9; the English "play" 5 6.
platform::DataInMemory Files() {
  platform::DataInMemory files;
  files.Add("", "title", {1, 2, 3, 4});
  files.Add("", "play", {5, 6});
  files.Add("de", "play", {9, 9});
  return files;
}

TEST(DataInMemory, OpensALanguagesOwnFileElseTheEnglishElseNone) {
  struct Case {
    const char* language;
    const char* name;
    int error;
    std::uint8_t first;
  };
  const Case cases[] = {
      {"de", "play", 0, 9}, {"de", "title", 0, 1},  // none of its own
      {"fr", "play", 0, 5}, {"", "play", 0, 5},    {"de", "gone", platform::kFileNotFound, 0},
  };
  platform::DataInMemory files = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "/" + c.name);
    platform::OpenedData opened = files.Open(c.language, c.name);
    EXPECT_EQ(opened.error, c.error);
    // A reader is there exactly when the error is 0, so callers may test either one.
    ASSERT_EQ(opened.reader == nullptr, c.error != 0);
    if (!opened.reader) continue;
    std::array<std::uint8_t, 1> byte{};
    EXPECT_EQ(opened.reader->Read(byte), 0);
    EXPECT_EQ(byte[0], c.first);
  }
}

TEST(DataInMemory, ReadsInStepsAndAReadPastTheEndIsShort) {
  platform::DataInMemory files = Files();
  const auto reader = files.Open("", "title").reader;
  std::array<std::uint8_t, 2> two{};
  // From 1 2 3 4 the skip passes 1 and the first read takes 2 3, which leaves too little for
  // another two.
  EXPECT_EQ(reader->Skip(1), 0);
  EXPECT_EQ(reader->Read(two), 0);
  EXPECT_EQ(two, (std::array<std::uint8_t, 2>{2, 3}));
  EXPECT_EQ(reader->Read(two), platform::kFileTooShort);  // one byte left
  EXPECT_EQ(reader->Close(), 0);

  const auto skipped = files.Open("", "title").reader;
  EXPECT_EQ(skipped->Skip(10), 0);  // past the end, as in a file
  // Skipping too far is no error in itself; the next read reports it, even one of a single byte.
  EXPECT_EQ(skipped->Read(std::span(two).first(1)), platform::kFileTooShort);
}

}  // namespace
}  // namespace gloamtest
