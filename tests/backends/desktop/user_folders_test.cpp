/*
 * Checks how the state, configuration and pictures folders follow from four optional values, in
 * the order home, configuration, pictures and state. The values are passed in, so the cases need
 * no changes to the environment. An absolute value wins, a relative one counts as not given, and
 * the fallback lies under the home; when that is not usable either, there is no folder. For
 * pictures, the text of the user-dirs file comes between the variable and the fallback.
 */
#include "backends/desktop/user_folders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(UserFolders, StateFolder) {
  // Fills the first and last values, the two that decide the state folder.
  const auto state = [](std::optional<std::string> home, std::optional<std::string> stateHome) {
    return StateFolder({std::move(home), std::nullopt, std::nullopt, std::move(stateHome)});
  };
  EXPECT_EQ(state("/home/ann", "/st"), "/st");
  EXPECT_EQ(state("/home/ann", std::nullopt), "/home/ann/.local/state");
  EXPECT_EQ(state("/home/ann", "st"), "/home/ann/.local/state");  // relative: not given
  EXPECT_EQ(state(std::nullopt, std::nullopt), std::nullopt);
}

TEST(UserFolders, ConfigFolder) {
  EXPECT_EQ(ConfigFolder({"/home/ann", "/cfg", std::nullopt, std::nullopt}), "/cfg");
  EXPECT_EQ(ConfigFolder({"/home/ann", std::nullopt, std::nullopt, std::nullopt}),
            "/home/ann/.config");
  // A relative XDG_CONFIG_HOME is not to be used.
  EXPECT_EQ(ConfigFolder({"/home/ann", "cfg", std::nullopt, std::nullopt}), "/home/ann/.config");
  // Without a home there is nothing to put ".config" under, so no folder is made up.
  EXPECT_EQ(ConfigFolder({std::nullopt, std::nullopt, std::nullopt, std::nullopt}), std::nullopt);
  EXPECT_EQ(UserDirsFile({"/home/ann", std::nullopt, std::nullopt, std::nullopt}),
            "/home/ann/.config/user-dirs.dirs");
}

// A relative HOME is set, and the message says what is wrong with it.
TEST(UserFolders, WhyNoHomeSaysWhatIsWrongWithIt) {
  EXPECT_EQ(WhyNoHome({std::nullopt, std::nullopt, std::nullopt, std::nullopt}), "HOME is not set");
  EXPECT_EQ(WhyNoHome({"ann", std::nullopt, std::nullopt, std::nullopt}),
            "HOME is not an absolute path: ann");
  // A relative home is refused as a base, so the result is not "ann/Pictures".
  EXPECT_EQ(PicturesFolder({"ann", std::nullopt, std::nullopt, std::nullopt}, ""), std::nullopt);
}

TEST(UserFolders, PicturesFolderFromEnvironmentThenFileThenHome) {
  struct Case {
    const char* what;
    std::optional<std::string> home, variable;
    std::string file;
    std::optional<std::string> expected;
  };
  // Another folder's line comes first, so the lookup has to go by the key and not take the first
  // quoted path.
  const std::string desktopFile =
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  // "$HOME" counts only as a whole name, so "$HOMEX/p" is not expanded, and the key must match in
  // full, so XDG_PICTURES_DIRS is passed over. Without a home, a "$HOME" line gives nothing while
  // an absolute line still works. A carriage return after the closing quote does no harm.
  const std::vector<Case> cases = {
      {"the variable first", "/home/ann", "/data/pics", desktopFile, "/data/pics"},
      {"the variable under the home", "/home/ann", "$HOME/Fotos", desktopFile, "/home/ann/Fotos"},
      {"the file's $HOME form", "/home/ann", std::nullopt, desktopFile, "/home/ann/Bilder"},
      {"the file's absolute form", "/home/ann", std::nullopt, "XDG_PICTURES_DIR=\"/srv/photos\"\n",
       "/srv/photos"},
      {"the file's last line wins", "/home/ann", std::nullopt,
       "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\r\n", "/b"},
      {"no file", "/home/ann", std::nullopt, "", "/home/ann/Pictures"},
      {"the home itself means none", "/home/ann", std::nullopt, "XDG_PICTURES_DIR=\"$HOME/\"\n",
       "/home/ann/Pictures"},
      {"a relative variable is skipped", "/home/ann", "pics", "", "/home/ann/Pictures"},
      {"unquoted and commented lines are skipped", "/home/ann", std::nullopt,
       "XDG_PICTURES_DIR=/x\n# XDG_PICTURES_DIR=\"/y\"\nXDG_PICTURES_DIRS=\"/z\"\n",
       "/home/ann/Pictures"},
      {"$HOMEX is not the home", "/home/ann", "$HOMEX/p", "", "/home/ann/Pictures"},
      {"no home and nothing absolute", std::nullopt, std::nullopt, desktopFile, std::nullopt},
      {"no home but an absolute line", std::nullopt, std::nullopt, "XDG_PICTURES_DIR=\"/p\"\n",
       "/p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = PicturesFolder({c.home, std::nullopt, c.variable, std::nullopt}, c.file);
    // Ends the whole test on a mismatch, so the expected text below is read only when there is
    // one.
    ASSERT_EQ(folder.has_value(), c.expected.has_value());
    if (folder) {
      EXPECT_EQ(folder->string(), *c.expected);
    }
  }
}

}  // namespace
}  // namespace platform
