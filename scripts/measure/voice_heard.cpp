// What of each thing read aloud was heard: finds every utterance of a speech
// log in a recording of the window's sound (capture_sound.py) by its
// loudness, made again here by the same voice, and says how much of it
// played before something else came. Also each answer's pace in words a
// minute, and the sounds of each heard utterance cut out as NNN.wav with
// NNN.txt (its words) for the word error rate.
//   voice_heard TEXTS RECORDING.wav SPEECH_LOG DROPS [OUTDIR]
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backends/common/speech_queue.h"
#include "backends/sdl/flite_speech.h"
#include "backends/sdl/sound_mix.h"
#include "backends/sdl/voice_synth.h"
#include "game/label_texts.h"
#include "game/spoken_text.h"
#include "game_texts.h"

namespace {

using Samples = std::vector<std::int16_t>;
constexpr int kRate = platform::sdl::kSoundRate;

Samples ReadWav(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto data = bytes.find("data");
  if (data == std::string::npos) return {};
  Samples samples((bytes.size() - data - 8) / 2);
  std::copy_n(bytes.data() + data + 8, samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

void WriteWav(const std::string& file, const std::int16_t* samples, std::size_t count) {
  std::ofstream out(file, std::ios::binary);
  const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(count * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples), bytes);
}

struct Said {
  long ms = 0;
  std::string shown, spoken;
  bool name = false, dropped = false;
  std::size_t start = 0, heard = 0, length = 0;
  bool found = false;
};

int Words(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

// The voice draws its breath noise from rand(), which other libraries of
// the process (the software renderer) draw on too, so a recording is not
// the reference sample for sample: they are set side by side by their
// loudness, 10 ms at a time, in decibels.
constexpr std::size_t kFrame = kRate / 100;
constexpr double kQuiet = 20;      // dB: below this a frame is silence
constexpr double kTracks = 12;     // dB: a heard frame is this close to the reference's
constexpr std::size_t kLost = 10;  // frames off track (a click over the words is one): stopped

std::vector<double> Loudness(const Samples& samples) {
  std::vector<double> db(samples.size() / kFrame);
  for (std::size_t f = 0; f < db.size(); ++f) {
    double sum = 0;
    for (std::size_t i = f * kFrame; i < (f + 1) * kFrame; ++i)
      sum += double(samples[i]) * samples[i];
    db[f] = 10 * std::log10(sum / kFrame + 1);
  }
  return db;
}

bool Tracks(double heard, double meant) {
  if (meant < kQuiet) return heard < kQuiet + kTracks;
  return std::abs(heard - meant) < kTracks;
}

// How far apart two frames are, in dB; silence against silence is alike.
double Apart(double heard, double meant) {
  return std::abs(std::max(heard, kQuiet) - std::max(meant, kQuiet));
}

// The first frame from `from` on where the reference's opening (up to half
// a second) lies in the recording: within 3 dB on average; within a minute.
bool Find(const std::vector<double>& rec, const std::vector<double>& ref, std::size_t from,
          std::size_t& start) {
  constexpr double kAlike = 3;
  // The first 50 ms hold the lead-in, where a pick's click sounds.
  constexpr std::size_t kSkip = 5;
  const std::size_t span = std::min<std::size_t>(ref.size(), 50);
  if (span < 5 || rec.size() < span + 10) return false;
  const auto apart = [&](std::size_t p) {
    double sum = 0;
    for (std::size_t k = kSkip; k < span; ++k) sum += Apart(rec[p + k], ref[k]);
    return sum / static_cast<double>(span);
  };
  const std::size_t last = std::min(rec.size() - span - 10, from + 6000);
  for (std::size_t p = from; p < last; ++p) {
    if (apart(p) > kAlike) continue;
    // The first place alike may be a frame or two early: the best close by.
    start = p;
    for (std::size_t q = p + 1; q <= p + 10; ++q) {
      if (apart(q) < apart(start)) start = q;
    }
    return true;
  }
  return false;
}

// How many frames played: up to the last one that tracks the reference,
// across gaps of fewer than kLost frames.
std::size_t Heard(const std::vector<double>& rec, const std::vector<double>& ref,
                  std::size_t start) {
  std::size_t heard = 0, off = 0;
  for (std::size_t f = 0; f < ref.size() && start + f < rec.size(); ++f) {
    if (Tracks(rec[start + f], ref[f])) {
      heard = f + 1;
      off = 0;
    } else if (++off >= kLost) {
      break;
    }
  }
  return heard;
}

double Seconds(std::size_t samples) { return static_cast<double>(samples) / kRate; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: voice_heard TEXTS RECORDING.wav SPEECH_LOG DROPS [OUTDIR]\n", stderr);
    return 64;
  }
  const std::string outDir = argc > 5 ? argv[5] : "";
  std::map<std::string, std::string> spokenOf = {{"READING ALOUD", "reading aloud"},
                                                 {"QUIET", "quiet"}};
  for (const auto& text : gloamtest::ReadGameTexts(argv[1])) {
    const std::vector<std::string_view> lines(text.begin(), text.end());
    spokenOf[game::ShownText(lines)] = game::SpokenText(lines);
  }
  // Lettering drawn on a picture is said as its lines.
  std::map<std::string_view, std::vector<std::string_view>> lettering;
  for (const auto& text : game::ScreenTexts()) lettering[text.picture].push_back(text.text);
  for (const auto& [picture, lines] : lettering)
    spokenOf[game::ShownText(lines)] = game::SpokenText(lines);
  std::set<std::string> names = {"OPERATE", "TAKE", "USE"};
  for (const auto& label : game::LabelTexts()) names.insert(std::string(label.text));

  std::vector<Said> said;
  {
    std::ifstream log(argv[3]);
    for (std::string line; std::getline(log, line);) {
      Said s;
      const auto space = line.find(' ');
      s.ms = std::stol(line.substr(0, space));
      s.shown = line.substr(space + 1);
      const std::string_view one = s.shown;
      s.spoken =
          spokenOf.contains(s.shown) ? spokenOf[s.shown] : game::SpokenText(std::span(&one, 1));
      s.name = names.contains(s.shown);
      said.push_back(s);
    }
  }
  {
    std::ifstream drops(argv[4]);
    for (std::string line; std::getline(drops, line);) {
      std::istringstream in(line);
      long ms = 0;
      std::string how;
      in >> ms >> how;
      std::string text;
      std::getline(in >> std::ws, text);
      if (how != "dropped") continue;
      // The latest words of that text handed over by then.
      for (auto s = said.rbegin(); s != said.rend(); ++s) {
        if (!s->dropped && s->shown == text && s->ms <= ms) {
          s->dropped = true;
          break;
        }
      }
    }
  }

  platform::sdl::FliteSpeech flite;
  platform::sdl::VoiceSynth synth(flite);
  std::map<std::string, Samples> made;
  for (const Said& s : said) {
    if (made.contains(s.spoken)) continue;
    Samples& ref = made[s.spoken];
    synth.Make(s.spoken, [&](std::span<const std::int16_t> piece) {
      ref.insert(ref.end(), piece.begin(), piece.end());
      return true;
    });
  }

  const Samples rec = ReadWav(argv[2]);
  const std::vector<double> recDb = Loudness(rec);
  std::size_t cursor = 0;
  int number = 0;
  std::vector<double> answerPace;
  double letters = 0, seconds = 0, guessed = 0;
  int whole = 0, cut = 0, dropped = 0, answersWhole = 0, answers = 0;
  std::printf("%8s %6s %6s %5s  %s\n", "ms", "length", "heard", "%", "text");
  for (Said& s : said) {
    const Samples& ref = made[s.spoken];
    s.length = ref.size();
    for (char ch : s.spoken) letters += std::isalpha(static_cast<unsigned char>(ch)) ? 1 : 0;
    seconds += static_cast<double>(ref.size()) / kRate;
    guessed += static_cast<double>(platform::SpokenLength(s.spoken).count()) / 1000;
    if (!s.name) {
      ++answers;
      const double minutes = static_cast<double>(ref.size()) / kRate / 60.0;
      if (Words(s.spoken) >= 4) answerPace.push_back(Words(s.spoken) / minutes);
    }
    if (s.dropped) {
      ++dropped;
      std::printf("%8ld %6.2f %6s %5s  %s (dropped)\n", s.ms, Seconds(s.length), "-", "-",
                  s.shown.c_str());
      continue;
    }
    if (std::getenv("VOICE_HEARD_REFERENCES") != nullptr && !outDir.empty()) {
      WriteWav(outDir + "/ref-" + std::to_string(s.ms) + ".wav", ref.data(), ref.size());
    }
    const std::vector<double> refDb = Loudness(ref);
    std::size_t frame = 0;
    // Words are not heard before they are handed over: on the game clock
    // from the title, which opens the recording, less a little for the lag
    // of the replay's clock behind the wall.
    const auto handed = static_cast<std::size_t>(std::max<long>(0, s.ms / 10 - 200));
    s.found = Find(recDb, refDb, std::max(cursor, handed), frame);
    if (s.found) {
      const std::size_t heardFrames = Heard(recDb, refDb, frame);
      s.start = frame * kFrame;
      s.heard =
          std::min(heardFrames == refDb.size() ? ref.size() : heardFrames * kFrame, ref.size());
      cursor = frame + heardFrames;
    }
    const double fraction = s.length ? 100.0 * Seconds(s.heard) / Seconds(s.length) : 0;
    const bool all = s.heard + 3 * kFrame >= s.length;  // within 30 ms of its end
    (all ? whole : cut) += 1;
    if (all && !s.name) ++answersWhole;
    std::printf("%8ld %6.2f %6.2f %5.1f  %s%s\n", s.ms, Seconds(s.length), Seconds(s.heard),
                fraction, s.shown.c_str(), s.found ? "" : " (not found)");
    if (!outDir.empty() && s.heard > 0) {
      char base[512];
      std::snprintf(base, sizeof base, "%s/%03d", outDir.c_str(), ++number);
      WriteWav(std::string(base) + ".wav", rec.data() + s.start, s.heard);
      std::ofstream(std::string(base) + ".txt") << s.spoken << '\n';
    }
  }
  std::printf(
      "%zu utterances: %d heard whole, %d cut short, %d dropped; answers heard whole: %d of %d\n",
      said.size(), whole, cut, dropped, answersWhole, answers);
  if (!answerPace.empty()) {
    std::printf("answers of four words or more: median %.0f words a minute (%.0f-%.0f)\n",
                Median(answerPace), *std::min_element(answerPace.begin(), answerPace.end()),
                *std::max_element(answerPace.begin(), answerPace.end()));
  }
  std::printf("the voice: %.1f ms a letter; the queue's guess of the lengths: %.0f%% of them\n",
              1000 * seconds / letters, 100 * guessed / seconds);
  return 0;
}
