/*
 * Checks where a data file is looked for: in the language's own folder if the file exists there,
 * otherwise directly in the data folder, a path that is returned even when no file is there.
 */
#include "backends/desktop/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_dir.h"

namespace gloamtest {
namespace {

TEST(DataFolder, ALanguagesOwnFileComesFirstAndEnglishFillsIn) {
  const TempDir dir;
  std::filesystem::create_directories(dir.Path() / "de");
  // The temporary stream closes at the end of the statement, so the file is complete before PathOf
  // looks.
  std::ofstream(dir.Path() / "de" / "playscr.pi1") << "German";
  const platform::DataFolder folder(dir.Path());
  EXPECT_EQ(folder.PathOf("de", "playscr.pi1"), dir.Path() / "de" / "playscr.pi1");
  EXPECT_EQ(folder.PathOf("de", "gbtitles.pi1"), dir.Path() / "gbtitles.pi1");  // none of its own
  EXPECT_EQ(folder.PathOf("fr", "playscr.pi1"), dir.Path() / "playscr.pi1");    // no folder at all
  EXPECT_EQ(folder.PathOf("", "playscr.pi1"), dir.Path() / "playscr.pi1");
  EXPECT_EQ(platform::DataFolder({}).PathOf("", "playscr.pi1"), "playscr.pi1");
}

}  // namespace
}  // namespace gloamtest
