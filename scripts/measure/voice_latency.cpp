// Hands every text of the game to the desktop voice, one at a time, each
// cut after a while, and writes when each was handed over (the monotonic
// clock, in seconds) for voice_latency.sh to find its first audible sample
// in the recording of the sound. Every eighth waits first until the sound
// device has rested (closed), as the first sound after a quiet spell does.
// In another language than English, its translations of every text, in its
// voice.
//   voice_latency TEXTS OUT [LANGUAGE]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backends/common/speech_queue.h"
#include "backends/sdl/sound_out.h"
#include "backends/sdl/voice_player.h"
#include "game/label_texts.h"
#include "game/spoken_text.h"
#include "game/translation_table.h"
#include "game/translations.h"
#include "game_texts.h"

int main(int argc, char** argv) {
  using namespace std::chrono_literals;
  if (argc != 3 && argc != 4) return 64;
  const std::string language = argc == 4 ? argv[3] : "en";
  struct Text {
    std::string words;
    bool name;
  };
  std::vector<Text> texts;
  if (language == "en") {
    for (const auto& text : gloamtest::ReadGameTexts(argv[1])) {
      const std::vector<std::string_view> lines(text.begin(), text.end());
      texts.push_back({game::SpokenText(lines), lines.size() == 1 && lines[0].size() <= 10});
    }
    std::set<std::string_view> labels;
    for (const auto& label : game::LabelTexts()) labels.insert(label.text);
    for (const std::string_view label : labels) {
      texts.push_back({game::SpokenText(std::span(&label, 1)), true});
    }
  }
  game::SetLanguage(language);
  for (const game::TranslationTable& table : game::TranslationTables()) {
    if (table.code != language) continue;
    for (const game::Translation& entry : table.entries) {
      const auto lines = game::TranslatedLines(entry.context, entry.english);
      texts.push_back({game::SpokenText(lines, language),
                       entry.context == "label" || (lines.size() == 1 && lines[0].size() <= 10)});
    }
  }
  if (texts.empty()) return 64;
  std::ofstream out(argv[2]);
  auto sound = std::make_shared<platform::sdl::SoundOut>();
  platform::sdl::VoicePlayer voice(sound, language);
  platform::SpeechQueue queue(voice);
  queue.Say({"ready", "ready", platform::Utterance::Kind::Text});  // the worker and flite
  std::this_thread::sleep_for(2s);
  int n = 0;
  for (const Text& text : texts) {
    const bool rested = ++n % 8 == 0;
    if (rested) std::this_thread::sleep_for(platform::sdl::kSoundRests + 1s);
    const auto handed = std::chrono::steady_clock::now();
    queue.Say({text.words, text.words,
               text.name ? platform::Utterance::Kind::Pick : platform::Utterance::Kind::Text});
    out << std::chrono::duration<double>(handed.time_since_epoch()).count() << ' '
        << (text.name ? "name" : "answer") << ' ' << (rested ? "rested" : "open") << ' '
        << text.words << '\n';
    std::this_thread::sleep_for(600ms);
    queue.Cut();
    std::this_thread::sleep_for(400ms);
  }
  return 0;
}
