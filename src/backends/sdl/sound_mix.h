#pragma once
// The mixing of the window's sound, apart from its device: the click, the
// voice's utterances in order, each after its pause, and the fade of a cut.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace platform::sdl {

inline constexpr int kSoundRate = 48000;
// A voice cut short fades out over this many samples (5 ms).
inline constexpr int kFadeSamples = kSoundRate / 200;

// What the mixer holds of one utterance of the voice.
struct VoiceSegment {
  std::uint64_t id = 0;
  std::vector<std::int16_t> samples;
  std::size_t played = 0;
  std::int64_t pause = 0;  // samples of quiet before it, after other words
  bool complete = false;   // all its samples are in
};

// How far the mixer is with the voice's first segment.
struct VoiceFront {
  std::uint64_t id = 0;
  std::size_t played = 0, size = 0;
  bool complete = false;
};

// The mixing itself, apart from the device: what the callback does with
// the click, the voice's segments in order and a fading cut.
class SoundMix {
 public:
  void Click(std::span<const std::int16_t> samples);
  void AddVoice(std::uint64_t id, std::int64_t pause);
  // False when the segment is gone (dropped or cut): stop making it.
  bool AppendVoice(std::uint64_t id, std::span<const std::int16_t> samples);
  void CompleteVoice(std::uint64_t id);
  // Only a segment not begun yet goes.
  void DropVoice(std::uint64_t id);
  void CutVoice();
  // Fills out; true when anything but silence is left or was written.
  bool Mix(std::span<std::int16_t> out);
  bool Silent() const;
  std::optional<VoiceFront> FrontVoice() const;
  // After the device was closed for a while: the voice has long been quiet.
  void Rested() { quiet_ = kLongQuiet; }

 private:
  static constexpr std::int64_t kLongQuiet = std::int64_t{1} << 40;
  std::vector<std::int16_t> click_;
  std::size_t clickAt_ = 0;
  std::deque<VoiceSegment> voice_;
  std::vector<std::int16_t> fading_;  // the rest of a cut segment
  std::size_t fadeAt_ = 0;
  std::int64_t quiet_ = kLongQuiet;  // samples since the voice last sounded
};

}  // namespace platform::sdl
