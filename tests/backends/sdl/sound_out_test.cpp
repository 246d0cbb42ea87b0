// The window's one sound device through SDL's disk driver: once nothing has
// sounded for a while the device and the audio subsystem close, and the
// next click opens both again and is heard from its first sample; a device
// that does not open leaves no subsystem behind.
#include "backends/sdl/sound_out.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

Samples Recorded(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  Samples samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

// The recording from its first sound on, as long as the click.
Samples Heard(const Samples& recording, std::size_t length) {
  const auto first =
      std::find_if(recording.begin(), recording.end(), [](std::int16_t s) { return s != 0; });
  const auto left = static_cast<std::size_t>(recording.end() - first);
  return Samples(first, first + static_cast<std::ptrdiff_t>(std::min(left, length)));
}

bool AudioEndsWithin(std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TEST(SoundOut, AClickAfterTheAudioSubsystemClosedIsHeardWhole) {
  const gloamtest::TempDir dir;
  const auto file = dir.Path() / "sound.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  Samples click(480);
  for (std::size_t i = 0; i < click.size(); ++i) {
    click[i] = static_cast<std::int16_t>(100 + 61 * i);
  }
  {
    SoundOut out(150ms);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      out.Click(click);
      ASSERT_TRUE(out.Works()) << SDL_GetError();
      EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
      ASSERT_TRUE(AudioEndsWithin(3s)) << "the audio subsystem stayed open in the quiet";
      EXPECT_EQ(Heard(Recorded(file), click.size()), click);
    }
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

// A driver that starts but opens no device (no sound card) must not keep
// the audio subsystem, and its hotplug thread, running.
TEST(SoundOut, NoDeviceLeavesNoAudioSubsystemRunning) {
  const gloamtest::TempDir dir;
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", dir.Path().c_str(), 1);  // a folder: the device cannot open
  {
    SoundOut out(150ms);
    out.Click(Samples(480, 1000));
    EXPECT_FALSE(out.Works());
    EXPECT_TRUE(AudioEndsWithin(3s));
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace platform::sdl
