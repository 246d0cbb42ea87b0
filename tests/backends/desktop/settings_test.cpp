/*
 * Follows the settings from text to disk to the start of the game. ParseSettings and
 * FormatSettings convert between text and optional fields, MergeSettings edits an existing text,
 * and SaveSettings and LoadSettings work on the file. LayerSettings then puts the command line
 * over the saved values and those over the defaults. An unset field means "not given" when read
 * and "leave alone" when merged or saved, so a save can carry a single change. Failures on disk
 * are expected as one line on standard error, caught by StderrOf and checked by ExpectOneLine.
 */
#include "backends/desktop/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "text_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using gloamtest::ReadText;
using gloamtest::TempDir;
using gloamtest::WriteText;

// The whole folder is listed, hidden files included, so a comparison with the expected names also
// proves that no temporary file stayed behind. Sorting makes up for the unspecified directory
// order.
std::vector<std::string> NamesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// What a call wrote to standard error.
template <typename Call>
std::string StderrOf(const Call& call) {
  // GoogleTest allows one capture of standard error at a time, so the call must not start another.
  testing::internal::CaptureStderr();
  call();
  return testing::internal::GetCapturedStderr();
}

// Checks the form of a message: exactly one line feed, the program's name at the front, and the
// given words somewhere in the text.
void ExpectOneLine(const std::string& err, const std::string& says) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // Searching backwards from position 0 can match at the start alone, so this is a test for a
  // prefix.
  EXPECT_EQ(err.rfind("gloambeast: ", 0), 0u) << err;
  EXPECT_NE(err.find(says), std::string::npos) << err;
}

TEST(ParseSettings, GoodTexts) {
  struct Case {
    const char* text;
    Settings expected;
  };
  // The fields are fullscreen, window, read-aloud and language, in that order; those left out stay
  // unset. The cases accept tabs, a carriage return and a last line without its newline, take 64
  // and 16384 as valid sizes, let the later of two equal keys win, and turn pt_BR into pt-BR.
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
      // A comment after the value, as in every file the game reads.
      {"fullscreen no  # off\n", {false, std::nullopt, std::nullopt}},
      {"window 800 600 #big\tone\n", {std::nullopt, WindowSize{800, 600}, std::nullopt}},
      {"read-aloud yes #\n", {std::nullopt, std::nullopt, true}},
      {"language de\n", {std::nullopt, std::nullopt, std::nullopt, "de"}},
      {"language pt_BR\n", {std::nullopt, std::nullopt, std::nullopt, "pt-BR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsParse parsed = ParseSettings(c.text);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings, c.expected);
  }
}

TEST(ParseSettings, MalformedTextsGiveNothing) {
  // 63 and 16385 lie one step outside the accepted sizes, and "96O" ends in a letter. "fullscreen
  // # no" has lost its value to the comment. The last text is given its length, 16, because a
  // plain literal would end at the zero byte and read as a good line.
  const std::vector<std::string> cases = {
      "fullscreen\n",
      "fullscreen maybe\n",
      "fullscreen yes please\n",
      "fullscreen # no\n",
      "fullscreen yes#\n",  // a '#' inside a word is no comment
      "window 960\n",
      "window 960 720 1\n",
      "window 63 720\n",
      "window 960 16385\n",
      "window -960 720\n",
      "window 96O 720\n",
      "hello\n",
      "window 960 720\nfullscreen 1\n",
      "language nl\n",
      "language de fr\n",
      std::string("fullscreen yes\0\n", 16),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    const SettingsParse parsed = ParseSettings(text);
    EXPECT_NE(parsed.error, "");
    // The error becomes part of a one-line message, so it must not contain a line feed.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
    // Good lines before the bad one are dropped too: "window 960 720" followed by "fullscreen 1"
    // leaves the window unset.
    EXPECT_EQ(parsed.settings, Settings{});
  }
  // Blank lines count, so the number agrees with what an editor shows.
  EXPECT_EQ(ParseSettings("fullscreen yes\n\nwindow 1 1\n").error.rfind("line 3: ", 0), 0u);
}

// A change touches the value of its own key and nothing else of the file.
TEST(MergeSettings, ChangesOnlyTheValueOfTheKeyThatCounts) {
  struct Case {
    const char* what;
    std::string text;
    Settings changes;
    std::string expected;
  };
  // A text full of things a rewrite could lose: the player's comments, unknown keys, a blank line,
  // a tab, a doubled space and a carriage return.
  const std::string mine =
      "# my own notes\n"
      "sparkles 3 4 5\n"
      "fullscreen no  # off for now\n"
      "\n"
      "  window\t800  600 # the small one\r\n"
      "newer-key with many words\n";
  // The value is replaced from its first word to its last: "800  600" becomes "1024 768" and loses
  // its inner double space, while the tab before it and the comment after it stay. New keys go at
  // the end, after a newline if the last line had none. Of a doubled key the last line is edited,
  // since a change to the first would have no effect when read.
  const std::vector<Case> cases = {
      {"a new file", "", {true, std::nullopt, std::nullopt}, "fullscreen yes\n"},
      {"a flag, its comment kept",
       mine,
       {true, std::nullopt, std::nullopt},
       "# my own notes\nsparkles 3 4 5\nfullscreen yes  # off for now\n\n"
       "  window\t800  600 # the small one\r\nnewer-key with many words\n"},
      {"the window, its spacing and line end kept",
       mine,
       {std::nullopt, WindowSize{1024, 768}, std::nullopt},
       "# my own notes\nsparkles 3 4 5\nfullscreen no  # off for now\n\n"
       "  window\t1024 768 # the small one\r\nnewer-key with many words\n"},
      {"a key not there yet goes at the end",
       mine,
       {std::nullopt, std::nullopt, true},
       mine + "read-aloud yes\n"},
      {"after a last line without its newline",
       "sparkles 3",
       {std::nullopt, std::nullopt, false},
       "sparkles 3\nread-aloud no\n"},
      {"a changed last line without its newline, and a key added",
       "window 100 100",
       {true, WindowSize{200, 300}, std::nullopt},
       "window 200 300\nfullscreen yes\n"},
      {"the last of a doubled key is the one that counts",
       "fullscreen no\nfullscreen no\n",
       {true, std::nullopt, std::nullopt},
       "fullscreen no\nfullscreen yes\n"},
      {"nothing changed", mine, {}, mine},
      {"all at once",
       "window 100 100\n",
       {false, WindowSize{200, 300}, true},
       "window 200 300\nfullscreen no\nread-aloud yes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string merged = MergeSettings(c.text, c.changes);
    EXPECT_EQ(merged, c.expected);
    // Reading the merged text must give the old settings with the changes laid over them, which
    // ties MergeSettings to the same choice of line as ParseSettings.
    const SettingsParse parsed = ParseSettings(merged);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings, Overlaid(ParseSettings(c.text).settings, c.changes));
  }
}

TEST(Settings, FormatReadsBack) {
  // Unset fields must come back unset, so the formatted text may not fill in defaults for them.
  for (const Settings& settings : {Settings{}, Settings{true, std::nullopt, std::nullopt},
                                   Settings{false, WindowSize{1600, 1200}, std::nullopt},
                                   Settings{std::nullopt, std::nullopt, false},
                                   Settings{std::nullopt, std::nullopt, std::nullopt, "pt-BR"}}) {
    const SettingsParse parsed = ParseSettings(FormatSettings(settings));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.settings, settings);
  }
  // The first value is the home and the second the configuration folder, which replaces the
  // ".config" under the home when given.
  EXPECT_EQ(SettingsFile({"/home/ann", std::nullopt, std::nullopt, std::nullopt}),
            "/home/ann/.config/gloambeast/settings");
  EXPECT_EQ(SettingsFile({"/home/ann", "/x", std::nullopt, std::nullopt}),
            "/x/gloambeast/settings");
}

TEST(Settings, SaveMakesTheFolderAndMergesIntoWhatIsThere) {
  TempDir dir;
  const auto file = dir.Path() / "config" / "gloambeast" / "settings";
  // Neither "config" nor "gloambeast" exists yet, so the save has to create both levels.
  ASSERT_TRUE(SaveSettings(file, Settings{true, WindowSize{1280, 960}, true}));
  EXPECT_EQ(LoadSettings(file), (Settings{true, WindowSize{1280, 960}, true}));
  EXPECT_EQ(ReadText(file).rfind("# ", 0), 0u) << "a new file says what it is";
  // What the player wrote meanwhile stays; only the changed key is written.
  WriteText(file, "# mine\nfullscreen yes # on\nwindow 640 480\nsparkles 7\n");
  ASSERT_TRUE(SaveSettings(file, Settings{false, std::nullopt, std::nullopt}));
  EXPECT_EQ(ReadText(file), "# mine\nfullscreen no # on\nwindow 640 480\nsparkles 7\n");
  // A finished save leaves no temporary file beside the settings.
  EXPECT_EQ(NamesIn(file.parent_path()), std::vector<std::string>{"settings"});
}

// The file as the player set it up stays so: a link stays a link to the
// file it names, the mode stays, and what a killed save left goes.
TEST(Settings, SaveKeepsTheFileAsThePlayerSetItUp) {
  TempDir dir;
  fs::create_directories(dir.Path() / "dotfiles");
  fs::create_directories(dir.Path() / "gloambeast");
  const fs::path real = dir.Path() / "dotfiles" / "gloambeast-settings";
  const fs::path link = dir.Path() / "gloambeast" / "settings";
  WriteText(real, "window 640 480\n");
  // A relative target counts from the link's own folder, not from the working directory, so the
  // save has to resolve it from there. Renaming a new file onto the link itself would replace the
  // link.
  fs::create_symlink("../dotfiles/gloambeast-settings", link);
  // The common umask 022 would give a new file 0644, so 0640 survives only if the save carries the
  // mode over.
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  // Once reaped, the child's number belongs to no process, which marks the file named after it as
  // a leftover.
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  // The leftover is named after the real file and lies beside it, so clearing the link's folder
  // would miss it.
  const std::string stale = ".gloambeast-settings." + std::to_string(ended) + ".part";
  WriteText(dir.Path() / "dotfiles" / stale, "window 1 1");

  ASSERT_TRUE(SaveSettings(link, Settings{true, std::nullopt, std::nullopt}));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(real), "window 640 480\nfullscreen yes\n");
  struct stat status {};
  ASSERT_EQ(::stat(real.c_str(), &status), 0);
  // The mask drops the file type bits, which st_mode holds together with the permissions.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(NamesIn(dir.Path() / "dotfiles"), std::vector<std::string>{"gloambeast-settings"});
}

// A file the game cannot use is said once at loading, and a save never
// rewrites what it could not read or parse.
TEST(Settings, AFileTheGameCannotUseIsSaidOnceAndLeftAsItIs) {
  TempDir dir;
  fs::create_directory(dir.Path() / "a-folder");
  struct Case {
    const char* what;
    fs::path file;
    std::string text;  // written first, unless empty
    const char* says;
  };
  // The large text is one long comment and would parse without error, so its size alone must
  // refuse it. The folder case has no text, and so nothing is written or read back for it.
  const Case cases[] = {
      {"malformed", dir.Path() / "malformed", "# mine\nfullscreen yes\nwindow big\n",
       "is malformed (line 3: "},
      {"too large", dir.Path() / "huge", std::string(100000, '#'), "is too large"},
      {"a folder", dir.Path() / "a-folder", "", "is not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.text.empty()) WriteText(c.file, c.text);
    // Starts with a value, so the check for nullopt below cannot pass on the initial state;
    // "saved" starts as true for the same reason.
    std::optional<Settings> loaded = Settings{};
    ExpectOneLine(StderrOf([&] { loaded = LoadSettings(c.file); }), c.says);
    EXPECT_EQ(loaded, std::nullopt);
    bool saved = true;
    // The save gives the same reason as the load, because it must read the old text before it can
    // merge into it.
    ExpectOneLine(StderrOf([&] { saved = SaveSettings(c.file, Settings{false, {}, {}}); }), c.says);
    EXPECT_FALSE(saved);
    if (!c.text.empty()) {
      EXPECT_EQ(ReadText(c.file), c.text);
    }
  }
  // A file that does not exist is no failure: it gives empty settings without a message, whereas
  // an unusable one gives nullopt.
  std::optional<Settings> loaded;
  EXPECT_EQ(StderrOf([&] { loaded = LoadSettings(dir.Path() / "missing"); }), "");
  EXPECT_EQ(loaded, Settings{});  // before the first change
}

TEST(Settings, ASaveThatCannotWriteSaysWhyAndLeavesNothing) {
  TempDir dir;
  WriteText(dir.Path() / "plain", "a file where the folder should be");
  // A folder with something in it takes the file's name, and a file cannot be renamed over a
  // folder.
  fs::create_directories(dir.Path() / "taken" / "settings" / "inside");
  // In the first path the parent cannot be made a folder; in the second the target itself is in
  // the way.
  for (const auto& file : {dir.Path() / "plain" / "settings", dir.Path() / "taken" / "settings"}) {
    SCOPED_TRACE(file.string());
    bool saved = true;
    const std::string err = StderrOf([&] { saved = SaveSettings(file, Settings{false, {}, {}}); });
    EXPECT_FALSE(saved);
    ExpectOneLine(err, "cannot save the settings in " + file.string() + ": ");
  }
  EXPECT_EQ(NamesIn(dir.Path() / "taken"), std::vector<std::string>{"settings"});

  // A disk that fills up in the middle (a size limit stands in for it) gives
  // the system's reason, and the old file stays whole.
  const fs::path file = dir.Path() / "settings";
  WriteText(file, "# a long comment that the limit cuts short\nfullscreen no\n");
  int said[2];
  ASSERT_EQ(::pipe(said), 0);  // a pipe: the size limit is for files
  // The limit and the redirected standard error stay in the child and end with it.
  const pid_t child = ::fork();
  if (child == 0) {
    // Ignoring the signal lets the write return an error, whose text is the "File too large"
    // expected below.
    std::signal(SIGXFSZ, SIG_IGN);
    // The first line of the text takes 43 bytes, so a limit of 20 stops the write in the middle of
    // it.
    const rlimit small{20, 20};
    ::setrlimit(RLIMIT_FSIZE, &small);
    ::dup2(said[1], STDERR_FILENO);
    ::_exit(SaveSettings(file, Settings{true, {}, {}}) ? 0 : 1);
  }
  ::close(said[1]);
  std::string err;
  char chunk[256];
  // Reading ends when no write end is open, which is why the parent closed its own first. The pipe
  // is drained before waitpid, so the child cannot hang on a full one.
  for (ssize_t got; (got = ::read(said[0], chunk, sizeof chunk)) > 0;) {
    err.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(said[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  ExpectOneLine(err, ": File too large");
  EXPECT_EQ(ReadText(file), "# a long comment that the limit cuts short\nfullscreen no\n");
  // The three names from the set-up are all there is: the temporary file cut short was removed.
  EXPECT_EQ(NamesIn(dir.Path()), (std::vector<std::string>{"plain", "settings", "taken"}));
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
  const Settings quietSaved{std::nullopt, std::nullopt, false};
  // A saved value gives way to an option on the same matter and otherwise stays: --quiet silences
  // a saved yes but keeps the window, and --scale=2 drops the saved size and fullscreen but keeps
  // the voice. With nothing saved, reading aloud is on, except in a replay.
  const Case cases[] = {
      {"defaults: reading aloud, the voice being there", "", none, {}, true},
      {"reading aloud turned off last time", "", quietSaved, {}, false},
      {"--quiet over a saved yes",
       "--quiet",
       saved,
       {0, Size{800, 600}, false, false, true},
       false},
      {"a replay reads aloud only when asked", "--replay=game.txt", none, {}, false},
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
       true},
      {"reading aloud asked for", "--read-aloud", none, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string_view> args;
    // An empty text stands for no arguments at all, not for one empty argument.
    if (*c.args != '\0') args.push_back(c.args);
    const StartSettings start = LayerSettings(ParseCommandLine(args).options, c.saved);
    EXPECT_EQ(start.window.scale, c.window.scale);
    EXPECT_EQ(start.window.saved.has_value(), c.window.saved.has_value());
    // The expectation above does not stop the test when it fails, so both sizes are checked before
    // they are read.
    if (start.window.saved && c.window.saved) {
      EXPECT_EQ(start.window.saved->width, c.window.saved->width);
      EXPECT_EQ(start.window.saved->height, c.window.saved->height);
    }
    EXPECT_EQ(start.window.fullscreen, c.window.fullscreen);
    EXPECT_EQ(start.readAloud, c.readAloud);
  }
}

TEST(LayerSettings, TheLanguageIsTheCommandLinesTheSavedOneTheEnvironmentsOrEnglish) {
  struct Case {
    std::vector<std::string_view> args;
    std::optional<std::string_view> saved, environment;
    std::string_view language;
  };
  // The first source that has a language wins: option, saved value, environment, then "en". A
  // replay skips the middle two, so "it" and "fr" give way to "en" there. The option is accepted
  // both as two words and with an equals sign.
  const Case cases[] = {
      {{}, std::nullopt, std::nullopt, "en"},
      {{}, std::nullopt, "fr", "fr"},
      {{}, "it", "fr", "it"},
      {{"--language", "de"}, "it", "fr", "de"},
      // a replay in a window is the recorded game: English unless told
      {{"--replay", "run.txt"}, "it", "fr", "en"},
      {{"--replay", "run.txt", "--language=es"}, "it", "fr", "es"},
  };
  for (const Case& c : cases) {
    Settings saved;
    saved.language = c.saved;
    const CommandLine line = ParseCommandLine(c.args);
    // Stops here on a refused command line, since the language would then say nothing about the
    // order of the sources.
    ASSERT_EQ(line.error, "");
    EXPECT_EQ(LayerSettings(line.options, saved, c.environment).language, c.language)
        << c.args.size() << " " << c.saved.value_or("-") << " " << c.environment.value_or("-");
  }
}

}  // namespace
}  // namespace platform
