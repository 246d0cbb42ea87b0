// The pictures as the page carries them: the chunky English files and each
// language's patches that the build wrote give every file back, and a
// language's patch is a small part of the file it stands for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art_files.h"
#include "backends/common/picture_patch.h"
#include "game/data_files.h"

namespace arttest {
namespace {

std::vector<std::string> DataFiles() {
  std::vector<std::string> names = {std::string(game::kTitleFile),
                                    std::string(game::kPlayScreenFile)};
  names.insert(names.end(), game::kSheetFiles.begin(), game::kSheetFiles.end());
  return names;
}

TEST(PagePictures, GiveEveryFileOfEveryLanguageBack) {
  const std::filesystem::path page = GLOAM_ART_PAGE_DIR;
  int checked = 0;
  for (const std::string& name : DataFiles()) {
    SCOPED_TRACE(name);
    const auto english = ReadBytes(DataDirectory() / name);
    const auto chunky = ReadBytes(page / (name + ".chunky"));
    EXPECT_TRUE(platform::ToPlanar(chunky) == english);
    for (const auto& language : std::filesystem::directory_iterator(page)) {
      if (!language.is_directory()) continue;
      const std::string code = language.path().filename().string();
      SCOPED_TRACE(code);
      const auto translated = ReadBytes(DataDirectory() / code / name);
      const auto patch = ReadBytes(language.path() / (name + ".patch"));
      const platform::PatchedPicture back = platform::ApplyPicturePatch(chunky, patch);
      EXPECT_EQ(back.problem, "");
      EXPECT_TRUE(platform::ToPlanar(back.bytes) == translated);
      // Only the words differ: a patch near the whole file's size would
      // weigh the page down as the whole file did.
      EXPECT_LT(patch.size(), translated.size() / 4);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6 * 5);  // six files in each of five languages
}

}  // namespace
}  // namespace arttest
