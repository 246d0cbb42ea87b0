// The window's mixing: the click and the voice together, the voice's words
// in order each after its pause, only words not begun dropped, and a cut
// that fades out instead of stepping to silence.
#include "backends/sdl/sound_mix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace platform::sdl {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Mix(SoundMix& mix, std::size_t count) {
  Samples out(count);
  mix.Mix(out);
  return out;
}

TEST(SoundMix, TheClickAndTheVoiceAreAddedAndKeptInRange) {
  SoundMix mix;
  const Samples click = {30000, 30000, -100};
  mix.Click(click);
  mix.AddVoice(1, 0);
  mix.AppendVoice(1, Samples{10000, -5, 7});
  mix.CompleteVoice(1);
  EXPECT_EQ(Mix(mix, 4), (Samples{32767, 29995, -93, 0}));
  EXPECT_TRUE(mix.Silent());
}

TEST(SoundMix, ANewClickCutsTheOldOneShort) {
  SoundMix mix;
  mix.Click(Samples{5, 5, 5, 5});
  Mix(mix, 2);
  mix.Click(Samples{9});
  EXPECT_EQ(Mix(mix, 3), (Samples{9, 0, 0}));
}

TEST(SoundMix, WordsAfterOthersWaitTheirPauseButNotAfterAQuietVoice) {
  SoundMix mix;
  mix.AddVoice(1, 3);  // the voice has long been quiet: no pause
  mix.AppendVoice(1, Samples{1, 2});
  mix.CompleteVoice(1);
  mix.AddVoice(2, 3);
  mix.AppendVoice(2, Samples{4});
  mix.CompleteVoice(2);
  EXPECT_EQ(Mix(mix, 7), (Samples{1, 2, 0, 0, 0, 4, 0}));
}

TEST(SoundMix, WordsStillBeingMadeHoldTheirPlaceAndTheVoiceWaitsForThem) {
  SoundMix mix;
  mix.AddVoice(1, 0);
  mix.AppendVoice(1, Samples{1});
  EXPECT_EQ(Mix(mix, 2), (Samples{1, 0}));
  EXPECT_FALSE(mix.Silent());
  ASSERT_TRUE(mix.FrontVoice());
  EXPECT_EQ(mix.FrontVoice()->played, 1u);
  EXPECT_FALSE(mix.FrontVoice()->complete);
  mix.AppendVoice(1, Samples{2});
  mix.CompleteVoice(1);
  EXPECT_EQ(Mix(mix, 2), (Samples{2, 0}));
  EXPECT_FALSE(mix.FrontVoice());
}

TEST(SoundMix, OnlyWordsNotBegunCanBeDropped) {
  SoundMix mix;
  mix.AddVoice(1, 0);
  mix.AppendVoice(1, Samples{1, 1, 1});
  mix.AddVoice(2, 0);
  Mix(mix, 1);
  mix.DropVoice(1);
  mix.DropVoice(2);
  EXPECT_FALSE(mix.AppendVoice(2, Samples{5}));  // gone: stop making it
  mix.CompleteVoice(1);
  EXPECT_EQ(Mix(mix, 3), (Samples{1, 1, 0}));
}

TEST(SoundMix, ACutFadesOutOverFiveMillisecondsWithoutAStep) {
  SoundMix mix;
  mix.AddVoice(1, 0);
  mix.AppendVoice(1, Samples(kSoundRate, 8000));  // a loud second
  mix.AddVoice(2, 0);
  mix.AppendVoice(2, Samples(100, 8000));
  Mix(mix, 100);
  mix.CutVoice();
  const Samples out = Mix(mix, kFadeSamples + 10);
  EXPECT_EQ(kFadeSamples, kSoundRate / 200);
  EXPECT_NEAR(out[0], 8000, 50);
  int largestStep = std::abs(out[0] - 8000);
  for (std::size_t i = 1; i < out.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
  }
  EXPECT_LE(largestStep, 8000 / kFadeSamples + 1);
  EXPECT_EQ(out[kFadeSamples], 0);
  EXPECT_TRUE(mix.Silent());
  EXPECT_FALSE(mix.FrontVoice());  // the waiting words went with it
}

}  // namespace
}  // namespace platform::sdl
