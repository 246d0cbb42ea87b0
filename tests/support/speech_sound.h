#pragma once
// What the speech tests hear: a synthesizer's samples of the words, how long
// they sound and how loud, how long a recording has words in it, and about
// how many syllables the words have.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "backends/sdl/speech_engine.h"

namespace platform::sdl {

// All the samples of the words.
inline std::vector<std::int16_t> SamplesOf(SpeechEngine& speech, std::string_view words) {
  std::vector<std::int16_t> samples;
  speech.Synthesize(words, [&](std::span<const std::int16_t> piece) {
    samples.insert(samples.end(), piece.begin(), piece.end());
    return true;
  });
  return samples;
}

// Groups of vowels, the marked ones too: about the syllables a voice takes
// its time over.
inline int Syllables(std::string_view text) {
  constexpr std::string_view kMarked = "áàâãäéèêëíìîïóòôõöúùûüœÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜŒ";
  int count = 0;
  bool inVowels = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    const std::string_view letter = text.substr(at, size);
    const bool vowel = size == 1
                           ? std::string_view("aeiouyAEIOUY").find(letter) != std::string_view::npos
                           : kMarked.find(letter) != std::string_view::npos;
    if (vowel && !inVowels) ++count;
    inVowels = vowel;
    at += size;
  }
  return count;
}

struct Sound {
  double seconds = 0, rms = 0;
};

inline Sound Measure(std::span<const std::int16_t> samples, int rate) {
  // The voice's own silence before and after the words does not count.
  const auto loud = [](std::int16_t s) { return std::abs(s) > 1000; };
  const auto first = std::find_if(samples.begin(), samples.end(), loud);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  Sound sound;
  if (first >= last) return sound;
  double sum = 0;
  for (auto s = first; s != last; ++s) sum += static_cast<double>(*s) * *s;
  const auto count = static_cast<double>(last - first);
  sound.seconds = count / rate;
  sound.rms = std::sqrt(sum / count);
  return sound;
}

// How long the sound has words in it: its 20 ms stretches louder than the
// quiet between words, wherever they fall.
inline double VoicedSeconds(std::span<const std::int16_t> samples, int rate) {
  const auto stretch = static_cast<std::size_t>(rate / 50);
  int voiced = 0;
  for (std::size_t at = 0; at + stretch <= samples.size(); at += stretch) {
    double sum = 0;
    for (const std::int16_t s : samples.subspan(at, stretch)) sum += static_cast<double>(s) * s;
    if (std::sqrt(sum / static_cast<double>(stretch)) > 300) ++voiced;
  }
  return voiced / 50.0;
}

}  // namespace platform::sdl
