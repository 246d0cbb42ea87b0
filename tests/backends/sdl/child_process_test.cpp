// A program run beside the game: its arguments reach it exactly, with no
// shell between; it sees none of the game's files; a read waits no longer
// than it is told; and it never outlives its object, however it behaves.
#include "backends/sdl/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "stand_in_program.h"
#include "temp_dir.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A read gives no value when its time runs out and 0 at the end of the output. Both end the loop,
// so a program silent for ten seconds yields only what it wrote before.
std::string AllOf(ChildProcess& child) {
  std::string text;
  std::byte bytes[256];
  while (const auto got = child.Read(bytes, 10s)) {
    if (*got == 0) break;
    text.append(reinterpret_cast<const char*>(bytes), *got);
  }
  return text;
}

TEST(ChildProcess, ItsArgumentsReachItAsGivenWithNoShellBetween) {
  gloamtest::TempDir dir;
  // printf repeats its format for each argument and ends each with a NUL, a byte no argument can
  // hold. So "a b" cannot pass for two arguments, and the empty one still shows as a lone NUL.
  const auto program = gloamtest::StandInProgram(dir.Path(), "args", R"(printf '%s\0' "$@")");
  // If a shell ever parsed the touch argument, the file "ran" would appear, which the last check
  // looks for.
  const std::vector<std::string> arguments = {
      "-v",    "--",    "a b",        "; touch " + (dir.Path() / "ran").string(),
      "$(id)", "`id`",  "*",          "ÄÖÜ ÉÇ «»¡¿",
      "",      "'\"\\", "line\nbreak"};
  ChildProcess child(program, arguments);
  std::string expected;
  for (const std::string& argument : arguments) (expected += argument) += '\0';
  EXPECT_EQ(AllOf(child), expected);
  EXPECT_EQ(child.Finish(5s), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "ran"));
}

TEST(ChildProcess, ItReadsNothingAndSeesNoFileOfTheGame) {
  gloamtest::TempDir dir;
  const int open = ::open("/dev/null", O_RDONLY);  // not closed on exec
  ASSERT_GE(open, 0);
  // cat returns only at the end of its input and would copy anything it got ahead of "closed", so
  // the exact answer also shows that the input is empty.
  const auto program = gloamtest::StandInProgram(
      dir.Path(), "look", R"(cat; if [ -e /dev/fd/$1 ]; then echo open; else echo closed; fi)");
  ChildProcess child(program, {std::to_string(open)});
  EXPECT_EQ(AllOf(child), "closed\n");
  ::close(open);
}

TEST(ChildProcess, AProgramThatIsNotThereIsAnError) {
  EXPECT_THROW(ChildProcess("/nonexistent/espeak-ng", {}), std::system_error);
}

TEST(ChildProcess, AReadWaitsNoLongerThanItIsTold) {
  gloamtest::TempDir dir;
  // With exec the sleep takes over the shell's process. Otherwise a kill could hit the shell alone
  // and leave the sleep holding the output open.
  ChildProcess child(gloamtest::StandInProgram(dir.Path(), "hangs", "exec /bin/sleep 30"), {});
  std::byte bytes[16];
  const auto start = Clock::now();
  EXPECT_EQ(child.Read(bytes, 50ms), std::nullopt);
  EXPECT_LT(Clock::now() - start, 5s);
}

TEST(ChildProcess, AKillFromAnotherThreadEndsAWaitingRead) {
  gloamtest::TempDir dir;
  ChildProcess child(gloamtest::StandInProgram(dir.Path(), "hangs", "exec /bin/sleep 30"), {});
  std::thread killer([&] {
    std::this_thread::sleep_for(50ms);
    child.Kill();
  });
  std::byte bytes[16];
  const auto start = Clock::now();
  // The kill closes the program's output, so the read reports its end as 0; no value here would
  // mean that the twenty seconds ran out.
  EXPECT_EQ(child.Read(bytes, 20s), 0u);
  EXPECT_LT(Clock::now() - start, 10s);
  // The thread holds the child by reference, so it must be done before the child goes away.
  killer.join();
  EXPECT_EQ(child.Finish(5s), std::nullopt) << "a signal ended it";
}

TEST(ChildProcess, ItIsKilledAndReapedWithItsObject) {
  gloamtest::TempDir dir;
  pid_t pid = -1;
  const auto start = Clock::now();
  {
    ChildProcess child(gloamtest::StandInProgram(dir.Path(), "hangs", "exec /bin/sleep 30"), {});
    pid = child.Pid();
    EXPECT_TRUE(gloamtest::ProcessThere(pid));
  }
  EXPECT_FALSE(gloamtest::ProcessThere(pid));
  EXPECT_LT(Clock::now() - start, 10s);
}

TEST(ChildProcess, FinishGivesItsExitCodeOrEndsIt) {
  struct Case {
    const char* body;
    std::optional<int> code;
  } const cases[] = {
      {"exit 0", 0},
      {"exit 3", 3},
      {"kill -9 $$", std::nullopt},
      {"exec >&-; exec /bin/sleep 30", std::nullopt},  // its output closed, but running on
  };
  gloamtest::TempDir dir;
  for (const Case& c : cases) {
    ChildProcess child(gloamtest::StandInProgram(dir.Path(), "ends", c.body), {});
    const pid_t pid = child.Pid();
    EXPECT_EQ(AllOf(child), "") << c.body;
    const auto start = Clock::now();
    // In the last case AllOf returns while the program still runs. Finish waits its 200 ms, then
    // ends the sleep and gives no code, as for the program that kills itself.
    EXPECT_EQ(child.Finish(200ms), c.code) << c.body;
    EXPECT_LT(Clock::now() - start, 10s) << c.body;
    EXPECT_FALSE(gloamtest::ProcessThere(pid)) << c.body;
  }
}

TEST(ChildProcess, AProgramIsFoundInTheFirstFolderOfThePathThatCanRunIt) {
  gloamtest::TempDir dir;
  const auto a = dir.Path() / "a", b = dir.Path() / "b", c = dir.Path() / "c";
  // Folders usually carry execute permission too, so a search testing that alone would stop here.
  std::filesystem::create_directories(a / "espeak-ng");  // a folder of the name
  std::filesystem::create_directories(b);
  std::ofstream(b / "espeak-ng") << "not to run\n";  // not executable
  const auto inC = gloamtest::StandInProgram(c, "espeak-ng", "exit 0");
  const auto path = [](std::initializer_list<std::filesystem::path> folders) {
    std::string joined;
    for (const auto& folder : folders) (joined += joined.empty() ? "" : ":") += folder.string();
    return joined;
  };
  EXPECT_EQ(ProgramOnPath("espeak-ng", path({a, b, c}).c_str()), inC);
  // The leading colon makes an empty first entry, which must not keep the search from reaching c.
  EXPECT_EQ(ProgramOnPath("espeak-ng", (":" + path({c})).c_str()), inC);
  EXPECT_EQ(ProgramOnPath("espeak-ng", path({a, b}).c_str()), std::nullopt);
  EXPECT_EQ(ProgramOnPath("espeak-ng", ""), std::nullopt);
  EXPECT_EQ(ProgramOnPath("espeak-ng", nullptr), std::nullopt);
}

}  // namespace
}  // namespace platform::sdl
