// Hostile runs of the real program: signals at any moment, whatever it is
// blocked in; a full disk or a closed pipe under the recording; a recording
// aimed at a file the run reads; a screenshot folder nobody may write into;
// no display at all. Each ends the program promptly with its one-line report
// and exit code, as the shell expects, every file it writes left whole and
// every file it reads untouched.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "backends/common/replay_file.h"
#include "fixture_data.h"
#include "run_program.h"
#include "temp_dir.h"
#include "text_files.h"

namespace {

namespace fs = std::filesystem;

using gloamtest::ReadText;

// The test pictures, and a replay that moves the mouse now and then for as
// long as a replay may run: the game stays busy until stopped.
class HostileRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(dir_.Path(), fs::perms(0755));
    fixture::WriteFixtureData(Data());
    fs::permissions(Data(), fs::perms(0755));
    std::ofstream replay(LongReplay());
    for (int i = 0; i < 2000; ++i) replay << i * 50 << ' ' << i % 320 << " 100 0\n";
    replay << platform::kMaxReplayMs << " 0 0 0\n";
    std::ofstream(OneEvent()) << "0 0 0 0\n";
  }

  fs::path Data() const { return dir_.Path() / "data"; }
  fs::path LongReplay() const { return dir_.Path() / "long.replay"; }
  // Runs out after a minute of the game clock, taking a screenshot.
  fs::path OneEvent() const { return dir_.Path() / "one.replay"; }
  fs::path In(const char* name) const { return dir_.Path() / name; }

  gloamtest::Ending Run(const fs::path& replay, std::vector<std::string> more,
                        const gloamtest::RunAs& as) const {
    std::vector<std::string> argv = {GLOAMBEAST_BINARY, "--headless", "--replay",
                                     replay.string(),   "--data",     Data().string()};
    argv.insert(argv.end(), more.begin(), more.end());
    return gloamtest::RunProgram(argv, as);
  }

 private:
  gloamtest::TempDir dir_;
};

// The file is a replay, every line of it whole.
void ExpectWholeReplay(const fs::path& file) {
  const std::string text = ReadText(file);
  EXPECT_TRUE(text.empty() || text.ends_with('\n')) << "a torn last line";
  const platform::ReplayParse parsed = platform::ParseReplay(text);
  EXPECT_EQ(parsed.errorLine, 0u) << parsed.error;
}

// "gloambeast: ..." as one line, saying what is wrong.
void ExpectOneLine(const gloamtest::Ending& ending, int code, const std::string& says) {
  ASSERT_TRUE(ending.exited) << ending.how;
  EXPECT_EQ(ending.code, code) << ending.out;
  EXPECT_TRUE(ending.out.starts_with("gloambeast: ")) << ending.out;
  EXPECT_EQ(ending.out.find('\n'), ending.out.size() - 1) << "not one line: " << ending.out;
  EXPECT_NE(ending.out.find(says), std::string::npos) << ending.out;
}

gloamtest::RunAs WithStderr() {
  gloamtest::RunAs as;
  as.keepStderr = true;
  as.timeoutSeconds = 20;
  return as;
}

// Runs call with no display at all in the environment.
template <typename Call>
auto WithoutDisplay(const Call& call) {
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  auto result = call();
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  return result;
}

// Recording into a pipe whose reader has gone: a report, not death by SIGPIPE.
TEST_F(HostileRun, AClosedPipeUnderTheRecordingEndsWith74) {
  const gloamtest::Ending ending = gloamtest::RunProgram(
      {"bash", "-c", "set -o pipefail; \"$@\" | :", "bash", GLOAMBEAST_BINARY, "--headless",
       "--replay", LongReplay().string(), "--data", Data().string(), "--record", "/dev/stdout"},
      WithStderr());
  ExpectOneLine(ending, 74, "cannot write recording /dev/stdout");
}

// A recording or a speech log aimed at a file the run reads, or at each
// other, is refused before anything is written to it, whatever name it is
// given.
TEST_F(HostileRun, AnOutputOverAFileTheRunReadsIsRefused) {
  fs::create_hard_link(LongReplay(), In("same-replay"));
  fs::create_symlink(LongReplay(), In("replay-link"));
  fs::create_symlink(Data() / "playscr.pi1", In("picture-link"));
  { std::ofstream(In("old.replay")) << "0 1 2 0\n"; }
  fs::create_symlink(In("old.replay"), In("old-link"));
  struct Aim {
    std::vector<std::string> outputs;
    fs::path reads;
    std::string says;
  };
  const std::string log = "--speech-log";
  const Aim aims[] = {
      {{"--record", LongReplay()}, LongReplay(), "is the replay"},
      {{"--record", In("same-replay")}, LongReplay(), "is the replay"},
      {{"--record", Data() / "SCREEN57.dat"},
       Data() / "SCREEN57.dat",
       "is the picture file SCREEN57.dat"},
      {{"--record", In("picture-link")}, Data() / "playscr.pi1", "is the picture file playscr.pi1"},
      {{"--record", Data() / "." / "gbtitles.pi1"},
       Data() / "gbtitles.pi1",
       "is the picture file gbtitles.pi1"},
      {{log, LongReplay()}, LongReplay(), "--speech-log"},
      {{log, In("same-replay")}, LongReplay(), "is the replay"},
      {{log, In("replay-link")}, LongReplay(), "is the replay"},
      {{log, Data() / "gbtitles.pi1"}, Data() / "gbtitles.pi1", "is the picture file gbtitles.pi1"},
      {{"--record", In("old.replay"), log, In("old.replay")}, In("old.replay"), "is the recording"},
      {{"--record", In("old.replay"), log, In("old-link")}, In("old.replay"), "is the recording"},
  };
  for (const Aim& aim : aims) {
    SCOPED_TRACE(aim.outputs.back());
    const std::string before = ReadText(aim.reads);
    ExpectOneLine(Run(LongReplay(), aim.outputs, WithStderr()), 64, aim.says);
    EXPECT_EQ(ReadText(aim.reads), before) << "the file was changed";
  }
}

// A run that fails before it starts leaves the files it would write as they
// were: an old recording and an old speech log keep every byte.
TEST_F(HostileRun, ARunThatFailsAtStartEmptiesNothing) {
  const fs::path recording = In("old.replay");
  const fs::path speech = In("old-speech.txt");
  { std::ofstream(In("a-file")) << "not a folder"; }
  struct Failure {
    const char* why;
    std::vector<std::string> more;
    int code;
  };
  const Failure failures[] = {
      {"a speech log that cannot be made", {"--speech-log", In("none/speech.txt")}, 73},
      {"a screenshot folder that is a file", {"--screenshots", In("a-file")}, 73},
      {"a --data folder that is missing", {"--data", In("none")}, 3},
      {"no display for the window", {"--fullscreen"}, 1},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.why);
    { std::ofstream(recording) << "0 1 2 0\n"; }
    { std::ofstream(speech) << "0 GLOAMBEAST\n"; }
    const bool window = failure.more.front() == "--fullscreen";
    std::vector<std::string> argv = {GLOAMBEAST_BINARY, "--replay", LongReplay().string(),
                                     "--record", recording.string()};
    if (!window) argv.push_back("--headless");
    if (failure.more.front() != "--speech-log") {
      argv.insert(argv.end(), {"--speech-log", speech.string()});
    }
    if (failure.more.front() != "--data") argv.insert(argv.end(), {"--data", Data().string()});
    argv.insert(argv.end(), failure.more.begin(), failure.more.end());
    const gloamtest::Ending ending =
        WithoutDisplay([&] { return gloamtest::RunProgram(argv, WithStderr()); });
    ASSERT_TRUE(ending.exited) << ending.how;
    EXPECT_EQ(ending.code, failure.code) << ending.out;
    EXPECT_EQ(ReadText(recording), "0 1 2 0\n");
    EXPECT_EQ(ReadText(speech), "0 GLOAMBEAST\n");
  }
}

// An output that is a pipe nobody reads is refused at once, with the
// system's reason, headless or with a window to come; it never waits.
TEST_F(HostileRun, AnOutputPipeNobodyReadsIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(In("nobody-reads").c_str(), 0644), 0);
  const std::string pipe = In("nobody-reads").string();
  struct Case {
    std::vector<std::string> argv;
    const char* says;
  };
  const Case cases[] = {
      {{"--headless", "--speech-log", pipe}, "cannot create speech log "},
      {{"--speech-log", pipe}, "cannot create speech log "},
      {{"--headless", "--record", pipe}, "cannot create recording "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argv.front() + " " + c.argv.back());
    std::vector<std::string> argv = {GLOAMBEAST_BINARY, "--replay", LongReplay().string(), "--data",
                                     Data().string()};
    argv.insert(argv.end(), c.argv.begin(), c.argv.end());
    gloamtest::RunAs as = WithStderr();
    as.timeoutSeconds = 5;
    ExpectOneLine(gloamtest::RunProgram(argv, as), 73,
                  c.says + pipe + ": No such device or address");
  }
}

// The disk fills in the middle of a line (a file size limit stands in for
// it, the program run as a shell runs it, SIGXFSZ at its default): every
// output fails as a write, not by death: 74 with the reason, the recording
// cut back to its last whole line so that it replays, the speech log's
// lines whole, no hidden part of a screenshot left behind.
TEST_F(HostileRun, AFullDiskIsAFailedWriteThatLeavesWholeLines) {
  const fs::path shots = In("shots");
  struct Case {
    const char* what;
    fs::path replay;
    std::vector<std::string> more;
    fs::path file;
    long long limit;
  };
  const Case cases[] = {
      {"recording", LongReplay(), {"--record", In("run.replay")}, In("run.replay"), 1000},
      {"speech log",
       LongReplay(),
       {"--read-aloud", "--speech-log", In("speech.txt")},
       In("speech.txt"),
       20},
      {"screenshot", OneEvent(), {"--screenshots", shots.string()}, shots / "00001.png", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gloamtest::RunAs as = WithStderr();
    as.fileSizeLimit = c.limit;
    const gloamtest::Ending ending = Run(c.replay, c.more, as);
    ExpectOneLine(ending, 74, "cannot write ");
    EXPECT_NE(ending.out.find(": File too large"), std::string::npos) << ending.out;
    if (c.file.extension() == ".png") {
      EXPECT_FALSE(fs::exists(c.file));
      for (const auto& entry : fs::directory_iterator(shots)) ADD_FAILURE() << entry.path();
      continue;
    }
    const std::string text = ReadText(c.file);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(text.ends_with('\n')) << "a torn last line: " << text;
    EXPECT_LE(text.size(), static_cast<std::size_t>(c.limit));
    if (c.file.extension() == ".replay") {
      EXPECT_GT(text.size(), 900u);
      ExpectWholeReplay(c.file);
    }
  }
}

// Every failure is one line that says the system's reason, and what the
// user gave (an argument, a path) is shown safely, so a newline or a
// terminal's escape in it cannot break the line.
TEST_F(HostileRun, EveryFailureIsOneLineWithItsReason) {
  const std::string odd = In("no\nsuch\x1b[2J").string();
  const std::string shownOdd = In("no\\x0asuch\\x1b[2J").string();
  const std::string longName(5000, 'd');
  struct Case {
    const char* what;
    std::vector<std::string> more;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"an unknown argument", {"--bad\n\x1b[31m"}, 64, "unknown argument '--bad\\x0a\\x1b[31m'"},
      {"a recording in no folder",
       {"--record", odd + "/run.replay"},
       73,
       "cannot create recording " + shownOdd + "/run.replay: No such file or directory"},
      {"a speech log in no folder",
       {"--speech-log", odd + "/log.txt"},
       73,
       "cannot create speech log " + shownOdd + "/log.txt: No such file or directory"},
      {"a data folder that is not there", {"--data", odd}, 3, "path not found (error 3)"},
      {"a data folder's name too long", {"--data", longName}, 3, "path not found (error 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> argv = {GLOAMBEAST_BINARY, "--headless", "--replay",
                                     LongReplay().string()};
    if (c.more.front() != "--data") argv.insert(argv.end(), {"--data", Data().string()});
    argv.insert(argv.end(), c.more.begin(), c.more.end());
    ExpectOneLine(gloamtest::RunProgram(argv, WithStderr()), c.code, c.says);
  }
}

// A screenshot directory nobody may write into is refused at start, not at
// the first answer.
TEST_F(HostileRun, AReadOnlyScreenshotDirectoryIsRefusedAtStart) {
  const fs::path shots = In("shots");
  fs::create_directory(shots);
  fs::permissions(shots, fs::perms(0555));
  gloamtest::RunAs as = WithStderr();
  // Root writes anywhere: the program then runs as the user nobody.
  if (::geteuid() == 0) {
    as.nobody = true;
    if (::access(GLOAMBEAST_BINARY, R_OK | X_OK) != 0) GTEST_SKIP() << "cannot run the program";
  }
  as.timeoutSeconds = 5;
  const gloamtest::Ending ending = Run(LongReplay(), {"--screenshots", shots.string()}, as);
  if (ending.exited && ending.code == 126) GTEST_SKIP() << "cannot drop root to the user nobody";
  ExpectOneLine(ending, 73, "cannot write into screenshot directory " + shots.string());
  EXPECT_TRUE(fs::is_empty(shots));
}

// With no display at all, the one line on stderr is the program's own.
TEST_F(HostileRun, NoDisplayIsOneLineOfOurs) {
  const gloamtest::Ending ending = WithoutDisplay([&] {
    return gloamtest::RunProgram({GLOAMBEAST_BINARY, "--data", Data().string()}, WithStderr());
  });
  ExpectOneLine(ending, 1, "gloambeast: cannot open a window: ");
}

TEST_F(HostileRun, SIGINTAndSIGTERMEndTheRunByTheSignalWhateverItIsDoing) {
  ASSERT_EQ(::mkfifo(In("nobody-writes.replay").c_str(), 0644), 0);
  struct Moment {
    const char* doing;
    fs::path replay;
  };
  const Moment moments[] = {{"playing", LongReplay()},
                            {"blocked opening a pipe", In("nobody-writes.replay")}};
  for (const Moment& moment : moments) {
    for (const int signal : {SIGINT, SIGTERM}) {
      SCOPED_TRACE(std::string(moment.doing) + ", signal " + std::to_string(signal));
      gloamtest::RunAs as;
      as.signal = signal;
      as.signalAfterMs = 300;
      as.timeoutSeconds = 10;
      const fs::path recording = In("run.replay");
      const gloamtest::Ending ending = Run(moment.replay, {"--record", recording.string()}, as);
      EXPECT_EQ(ending.signal, signal) << ending.how;
      if (fs::exists(recording)) ExpectWholeReplay(recording);
    }
  }
}

}  // namespace
