// Each language's pictures as the page carries them: the patches the build
// wrote give every translated file back from the English one, and are a
// small part of the file they stand for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "art_files.h"
#include "backends/common/picture_patch.h"
#include "game/data_files.h"

namespace arttest {
namespace {

TEST(PicturePatches, GiveEveryLanguagesFilesBackFromTheEnglishOnes) {
  const std::filesystem::path patches = GLOAM_ART_PATCH_DIR;
  int checked = 0;
  for (const auto& language : std::filesystem::directory_iterator(patches)) {
    const std::string code = language.path().filename().string();
    std::vector<std::string> names = {std::string(game::kTitleFile),
                                      std::string(game::kPlayScreenFile)};
    names.insert(names.end(), game::kSheetFiles.begin(), game::kSheetFiles.end());
    for (const std::string& name : names) {
      SCOPED_TRACE(code + "/" + name);
      const auto english = ReadBytes(DataDirectory() / name);
      const auto translated = ReadBytes(DataDirectory() / code / name);
      const auto patch = ReadBytes(language.path() / (name + ".patch"));
      const platform::PatchedPicture back = platform::ApplyPicturePatch(english, patch);
      EXPECT_EQ(back.problem, "");
      EXPECT_TRUE(back.bytes == translated);
      // Only the words differ: a patch near the whole file's size would
      // weigh the page down as the whole file did.
      EXPECT_LT(patch.size(), translated.size() / 4);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 5 * 6);  // five languages, six files each
}

}  // namespace
}  // namespace arttest
