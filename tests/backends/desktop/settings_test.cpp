#include "backends/desktop/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ReadText;
using gloamtest::TempDir;
using gloamtest::WriteText;

int EntriesIn(const std::filesystem::path& dir) {
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++entries;
  return entries;
}

TEST(ParseSettings, GoodTexts) {
  struct Case {
    const char* text;
    Settings expected;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"# nothing but a comment\n\n", {}},
      {"fullscreen yes\n", {true, std::nullopt, std::nullopt}},
      {"fullscreen no\nwindow 960 720\n", {false, WindowSize{960, 720}, std::nullopt}},
      {"  window\t1280  1000 \r\nfullscreen yes", {true, WindowSize{1280, 1000}, std::nullopt}},
      {"window 64 16384\n", {std::nullopt, WindowSize{64, 16384}, std::nullopt}},
      {"read-aloud yes\nfullscreen no\n", {false, std::nullopt, true}},
      // A key of a newer game is left alone.
      {"sparkles yes\nfullscreen no\n", {false, std::nullopt, std::nullopt}},
      {"fullscreen yes\nfullscreen no\n", {false, std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsParse parsed = ParseSettings(c.text);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings, c.expected);
  }
}

TEST(ParseSettings, MalformedTextsGiveNothing) {
  const std::vector<std::string> cases = {
      "fullscreen\n",
      "fullscreen maybe\n",
      "fullscreen yes please\n",
      "window 960\n",
      "window 960 720 1\n",
      "window 63 720\n",
      "window 960 16385\n",
      "window -960 720\n",
      "window 96O 720\n",
      "hello\n",
      "window 960 720\nfullscreen 1\n",
      std::string("fullscreen yes\0\n", 16),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const SettingsParse parsed = ParseSettings(text);
    EXPECT_NE(parsed.error, "");
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    EXPECT_EQ(parsed.settings, Settings{});
  }
  EXPECT_EQ(ParseSettings("fullscreen yes\n\nwindow 1 1\n").error.rfind("line 3: ", 0), 0u);
}

TEST(Settings, FormatReadsBack) {
  for (const Settings& settings : {Settings{}, Settings{true, std::nullopt, std::nullopt},
                                   Settings{false, WindowSize{1600, 1200}, std::nullopt},
                                   Settings{std::nullopt, std::nullopt, false}}) {
    const SettingsParse parsed = ParseSettings(FormatSettings(settings));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings, settings);
  }
  EXPECT_EQ(SettingsFile({"/home/ann", std::nullopt, std::nullopt}),
            "/home/ann/.config/gloambeast/settings");
  EXPECT_EQ(SettingsFile({"/home/ann", "/x", std::nullopt}), "/x/gloambeast/settings");
}

TEST(Settings, SaveMakesTheFolderAndLoadReadsIt) {
  TempDir dir;
  const auto file = dir.Path() / "config" / "gloambeast" / "settings";
  const Settings settings{true, WindowSize{1280, 960}, true};
  ASSERT_TRUE(SaveSettings(file, settings));
  EXPECT_EQ(LoadSettings(file), settings);
  ASSERT_TRUE(SaveSettings(file, Settings{false, std::nullopt, std::nullopt}));
  EXPECT_EQ(ReadText(file).find("window"), std::string::npos);
  EXPECT_EQ(EntriesIn(file.parent_path()), 1);  // no temporary file left beside it
}

TEST(Settings, BadFilesAreIgnoredWithOneLine) {
  TempDir dir;
  const auto stderrOf = [](const std::filesystem::path& file, Settings& loaded) {
    testing::internal::CaptureStderr();
    loaded = LoadSettings(file);
    return testing::internal::GetCapturedStderr();
  };
  Settings loaded{true, std::nullopt, std::nullopt};
  EXPECT_EQ(stderrOf(dir.Path() / "missing", loaded), "");  // before the first change
  EXPECT_EQ(loaded, Settings{});

  WriteText(dir.Path() / "malformed", "fullscreen yes\nwindow big\n");
  const std::string malformed = stderrOf(dir.Path() / "malformed", loaded);
  EXPECT_EQ(loaded, Settings{});
  EXPECT_NE(malformed.find("line 2"), std::string::npos) << malformed;

  std::filesystem::create_directory(dir.Path() / "folder");
  for (const std::string& err : {malformed, stderrOf(dir.Path() / "folder", loaded),
                                 stderrOf(
                                     [&] {
                                       WriteText(dir.Path() / "huge", std::string(100000, '#'));
                                       return dir.Path() / "huge";
                                     }(),
                                     loaded)}) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("gloambeast: ", 0), 0u) << err;
    EXPECT_EQ(loaded, Settings{});
  }
}

TEST(Settings, SaveThatCannotWriteSaysSoAndLeavesNothing) {
  TempDir dir;
  WriteText(dir.Path() / "plain", "a file where the folder should be");
  std::filesystem::create_directories(dir.Path() / "taken" / "settings" / "inside");
  for (const auto& file : {dir.Path() / "plain" / "settings", dir.Path() / "taken" / "settings"}) {
    SCOPED_TRACE(file.string());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSettings(file, Settings{false, std::nullopt, std::nullopt}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(EntriesIn(dir.Path() / "taken"), 1);  // the temporary file went again
}

TEST(LayerSettings, CommandLineOverSavedOverDefaults) {
  struct Case {
    const char* what;
    const char* args;  // one word
    Settings saved;
    WindowStart window;
    bool readAloud;
  };
  const Settings none{};
  const Settings saved{true, WindowSize{800, 600}, true};
  const Case cases[] = {
      {"defaults", "", none, {}, false},
      {"the saved window, fullscreen and voice",
       "",
       saved,
       {0, Size{800, 600}, false, false, true},
       true},
      {"a scale leaves the saved size and fullscreen aside",
       "--scale=2",
       saved,
       {2, std::nullopt, false, false, false},
       true},
      {"fullscreen asked for, none saved",
       "--fullscreen",
       none,
       {0, std::nullopt, false, false, true},
       false},
      {"reading aloud asked for", "--read-aloud", none, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string_view> args;
    if (*c.args != '\0') args.push_back(c.args);
    const StartSettings start = LayerSettings(ParseCommandLine(args).options, c.saved);
    EXPECT_EQ(start.window.scale, c.window.scale);
    EXPECT_EQ(start.window.saved.has_value(), c.window.saved.has_value());
    if (start.window.saved && c.window.saved) {
      EXPECT_EQ(start.window.saved->width, c.window.saved->width);
      EXPECT_EQ(start.window.saved->height, c.window.saved->height);
    }
    EXPECT_EQ(start.window.fullscreen, c.window.fullscreen);
    EXPECT_EQ(start.readAloud, c.readAloud);
  }
}

}  // namespace
}  // namespace platform
