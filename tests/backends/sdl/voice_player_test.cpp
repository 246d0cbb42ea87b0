// The desktop voice in another language, through the real mixer (SDL's
// dummy sound driver): a voice program that hangs never holds up the game,
// which hands over, cuts and closes at once, and is killed and reaped on
// the cut and at the end; without the program one line says so, once, and
// nothing waits to be said.
#include "backends/sdl/voice_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "stand_in_program.h"
#include "temp_dir.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// PATH as a test sets it, and as it was afterwards.
class PathSetTo {
 public:
  explicit PathSetTo(const fs::path& folder) {
    if (const char* was = std::getenv("PATH")) was_ = was;
    ::setenv("PATH", folder.c_str(), 1);
  }
  ~PathSetTo() { ::setenv("PATH", was_.c_str(), 1); }
  PathSetTo(const PathSetTo&) = delete;
  PathSetTo& operator=(const PathSetTo&) = delete;

 private:
  std::string was_;
};

// The stand-in's next run, once it has begun (the file it writes its id to
// is removed after each).
pid_t NextRun(const fs::path& pidFile) {
  const auto until = Clock::now() + 10s;
  pid_t pid = -1;
  while ((pid = gloamtest::PidIn(pidFile)) <= 0 && Clock::now() < until) {
    std::this_thread::sleep_for(1ms);
  }
  fs::remove(pidFile);
  return pid;
}

bool GoneWithin(pid_t pid, std::chrono::milliseconds wait) {
  const auto until = Clock::now() + wait;
  while (gloamtest::ProcessThere(pid) && Clock::now() < until) {
    std::this_thread::sleep_for(1ms);
  }
  return !gloamtest::ProcessThere(pid);
}

template <typename Call>
Clock::duration TimeOf(Call&& call) {
  const auto start = Clock::now();
  call();
  return Clock::now() - start;
}

TEST(VoicePlayer, AHungVoiceProgramNeverHoldsUpTheGame) {
  gloamtest::TempDir dir;
  const fs::path pidFile = dir.Path() / "pid";
  gloamtest::StandInProgram(dir.Path() / "bin", "espeak-ng",
                            "echo $$ > " + pidFile.string() + "; exec /bin/sleep 30");
  const PathSetTo path(dir.Path() / "bin");
  auto sound = std::make_shared<SoundOut>();
  auto voice = std::make_unique<VoicePlayer>(sound, "de");
  EXPECT_LT(TimeOf([&] { voice->Queue(1, "hallo", SpeechMs{0}, SpeechMs{500}); }), 100ms);
  const pid_t first = NextRun(pidFile);
  ASSERT_GT(first, 0) << "the program never ran";
  EXPECT_LT(TimeOf([&] { (void)voice->Progress(); }), 100ms);
  EXPECT_LT(TimeOf([&] { voice->Cut(); }), 100ms);
  EXPECT_TRUE(GoneWithin(first, 1000ms)) << "not killed and reaped on the cut";

  voice->Queue(2, "noch einmal", SpeechMs{0}, SpeechMs{500});
  const pid_t second = NextRun(pidFile);
  ASSERT_GT(second, 0);
  EXPECT_LT(TimeOf([&] { voice.reset(); }), 1000ms);
  EXPECT_FALSE(gloamtest::ProcessThere(second)) << "it outlived the voice";
}

TEST(VoicePlayer, WithoutTheProgramOneLineSaysSoAndNothingWaitsToBeSaid) {
  gloamtest::TempDir dir;
  const PathSetTo path(dir.Path());
  auto sound = std::make_shared<SoundOut>();
  testing::internal::CaptureStderr();
  {
    VoicePlayer voice(sound, "pt-BR");
    for (std::uint64_t id = 1; id <= 3; ++id) voice.Queue(id, "olá", SpeechMs{0}, SpeechMs{300});
    const auto until = Clock::now() + 10s;
    while (voice.Progress().firstUnfinished != 0 && Clock::now() < until) {
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(voice.Progress().firstUnfinished, 0u) << "words wait that will never sound";
    voice.Queue(4, "tchau", SpeechMs{0}, SpeechMs{300});
    EXPECT_EQ(voice.Progress().firstUnfinished, 0u);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "gloambeast: no voice for pt-BR (install espeak-ng); reading aloud is silent\n");
}

}  // namespace
}  // namespace platform::sdl
