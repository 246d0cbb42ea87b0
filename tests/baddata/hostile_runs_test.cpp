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
  }

  fs::path Data() const { return dir_.Path() / "data"; }
  fs::path LongReplay() const { return dir_.Path() / "long.replay"; }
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

// The disk fills in the middle of a line (a file size limit stands in for
// it): the recording is cut back to its last whole line, and still ends 74.
TEST_F(HostileRun, AFullDiskLeavesARecordingThatReplays) {
  gloamtest::RunAs as = WithStderr();
  as.fileSizeLimit = 1000;
  const fs::path recording = In("run.replay");
  const gloamtest::Ending ending = Run(LongReplay(), {"--record", recording.string()}, as);
  ExpectOneLine(ending, 74, "cannot write recording " + recording.string());
  EXPECT_GT(fs::file_size(recording), 900u);
  EXPECT_LE(fs::file_size(recording), 1000u);
  ExpectWholeReplay(recording);
}

// Recording into a pipe whose reader has gone: a report, not death by SIGPIPE.
TEST_F(HostileRun, AClosedPipeUnderTheRecordingEndsWith74) {
  const gloamtest::Ending ending = gloamtest::RunProgram(
      {"bash", "-c", "set -o pipefail; \"$@\" | :", "bash", GLOAMBEAST_BINARY, "--headless",
       "--replay", LongReplay().string(), "--data", Data().string(), "--record", "/dev/stdout"},
      WithStderr());
  ExpectOneLine(ending, 74, "cannot write recording /dev/stdout");
}

// A recording aimed at a file the run reads is refused before anything is
// written to it, whatever name it is given.
TEST_F(HostileRun, ARecordingOverAFileTheRunReadsIsRefused) {
  fs::create_hard_link(LongReplay(), In("same-replay"));
  fs::create_symlink(Data() / "playscr.pi1", In("picture-link"));
  struct Aim {
    fs::path record;
    fs::path reads;
    const char* says;
  };
  const Aim aims[] = {
      {LongReplay(), LongReplay(), "is the replay"},
      {In("same-replay"), LongReplay(), "is the replay"},
      {Data() / "SCREEN57.dat", Data() / "SCREEN57.dat", "is the picture file SCREEN57.dat"},
      {In("picture-link"), Data() / "playscr.pi1", "is the picture file playscr.pi1"},
      {Data() / "." / "gbtitles.pi1", Data() / "gbtitles.pi1", "is the picture file gbtitles.pi1"},
  };
  for (const Aim& aim : aims) {
    SCOPED_TRACE(aim.record.string());
    const std::string before = ReadText(aim.reads);
    ExpectOneLine(Run(LongReplay(), {"--record", aim.record.string()}, WithStderr()), 64, aim.says);
    EXPECT_EQ(ReadText(aim.reads), before) << "the file was changed";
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
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  const gloamtest::Ending ending =
      gloamtest::RunProgram({GLOAMBEAST_BINARY, "--data", Data().string()}, WithStderr());
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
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
