// Writes every text of the game as a WAV file through one of flite's voices,
// for the word error rate measurement (speech_wer.sh).
//   speak_texts VOICE STRETCH raw|spoken TEXTS OUTDIR
// VOICE: kal kal16 slt rms awb. raw: the text as the screen shows it;
// spoken: the game's text for the voice. OUTDIR gets NNN.wav and NNN.txt
// (the words a listener should hear).
#include <flite/flite.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/spoken_text.h"
#include "game_texts.h"

extern "C" {
cst_voice* register_cmu_us_kal(const char*);
cst_voice* register_cmu_us_kal16(const char*);
cst_voice* register_cmu_us_slt(const char*);
cst_voice* register_cmu_us_rms(const char*);
cst_voice* register_cmu_us_awb(const char*);
}

namespace {

// The words as a listener should hear them: the voice's words without marks.
std::string Reference(const std::string& spoken) {
  std::string words;
  for (char c : spoken) {
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'' || c == ' ') words += c;
  }
  std::istringstream in(words);
  std::string out;
  for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: speak_texts VOICE STRETCH raw|spoken TEXTS OUTDIR\n", stderr);
    return 64;
  }
  const std::map<std::string, cst_voice* (*)(const char*)> voices = {
      {"kal", register_cmu_us_kal},
      {"kal16", register_cmu_us_kal16},
      {"slt", register_cmu_us_slt},
      {"rms", register_cmu_us_rms},
      {"awb", register_cmu_us_awb}};
  const auto found = voices.find(argv[1]);
  if (found == voices.end()) return 64;
  flite_init();
  cst_voice* voice = found->second(nullptr);
  feat_set_float(voice->features, "duration_stretch", std::stof(argv[2]));
  const bool raw = std::string(argv[3]) == "raw";
  int n = 0;
  for (const auto& text : gloamtest::ReadGameTexts(argv[4])) {
    const std::vector<std::string_view> lines(text.begin(), text.end());
    const std::string spoken = game::SpokenText(lines);
    const std::string said = raw ? game::ShownText(lines) : spoken;
    char name[64];
    std::snprintf(name, sizeof name, "%s/%03d", argv[5], ++n);
    cst_wave* wave = flite_text_to_wave(said.c_str(), voice);
    cst_wave_save_riff(wave, (std::string(name) + ".wav").c_str());
    delete_wave(wave);
    std::ofstream(std::string(name) + ".txt") << Reference(spoken) << '\n';
  }
  return 0;
}
