// Time from an answer handed to the desktop voice to its first audible
// sample handed to SDL's audio device, for every text of the game. Linked
// with --wrap=SDL_QueueAudio, so every piece the voice queues is seen here
// as it goes to the device; the device's own buffer (256 samples, 16 ms)
// comes on top.
//   SDL_AUDIODRIVER=dummy voice_latency TEXTS
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/voice_player.h"
#include "game/spoken_text.h"
#include "game_texts.h"

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<Clock::rep> firstAudible{0};  // 0: none since the last reset

}  // namespace

// The linker's --wrap names these two; they cannot be named otherwise.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __real_SDL_QueueAudio(SDL_AudioDeviceID device, const void* data, Uint32 len);
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __wrap_SDL_QueueAudio(SDL_AudioDeviceID device, const void* data, Uint32 len) {
  const auto* samples = static_cast<const std::int16_t*>(data);
  const bool audible =
      std::any_of(samples, samples + len / 2, [](std::int16_t s) { return std::abs(s) > 256; });
  Clock::rep none = 0;
  if (audible) firstAudible.compare_exchange_strong(none, Clock::now().time_since_epoch().count());
  return __real_SDL_QueueAudio(device, data, len);
}

int main(int argc, char** argv) {
  if (argc != 2 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 64;
  std::vector<std::string> answers;
  for (const auto& text : gloamtest::ReadGameTexts(argv[1])) {
    const std::vector<std::string_view> lines(text.begin(), text.end());
    answers.push_back(game::SpokenText(lines));
  }
  std::vector<double> ms;
  {
    platform::sdl::VoicePlayer voice;
    voice.Speak("ready", platform::Utterance::Kind::Text);  // starts the worker and the device
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (const std::string& words : answers) {
      firstAudible = 0;
      const auto start = Clock::now();
      voice.Speak(words, platform::Utterance::Kind::Text);
      while (firstAudible == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
      const Clock::time_point heard{Clock::duration{firstAudible.load()}};
      ms.push_back(std::chrono::duration<double, std::milli>(heard - start).count());
      // the next answer cuts this one short, as in play
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "text handed over to its first audible sample queued, %zu texts: median %.1f ms, 90%% %.1f "
      "ms, "
      "worst %.1f ms\n",
      ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
  SDL_Quit();
  return 0;
}
