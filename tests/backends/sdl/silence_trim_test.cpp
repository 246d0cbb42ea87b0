// The voice's own silence around its words is cut away, all but a short
// lead-in and a faded tail; the quiet inside the words stays.
#include "backends/sdl/silence_trim.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

using Samples = std::vector<std::int16_t>;
constexpr int kRate = 1000;  // a lead-in of 10 samples, a tail of 20

Samples Words() {
  Samples s(500, 3);             // the synthesizer's silence before
  s.insert(s.end(), 40, 5000);   // a word
  s.insert(s.end(), 60, 100);    // a quiet gap inside
  s.insert(s.end(), 40, -5000);  // another word
  s.insert(s.end(), 700, 200);   // the silence after
  return s;
}

TEST(SilenceTrim, KeepsTheWordsAndTheirInnerQuietButNotTheSilenceAround) {
  SilenceTrim trim(kRate);
  Samples out;
  const Samples in = Words();
  // In pieces, as the synthesizer hands them over.
  for (std::size_t at = 0; at < in.size(); at += 37) {
    trim.Take(std::span(in).subspan(at, std::min<std::size_t>(37, in.size() - at)), out);
  }
  trim.Finish(out);
  ASSERT_EQ(out.size(), 10u + 40 + 60 + 40 + 20);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[10], 5000);
  EXPECT_EQ(out[50], 100);
  EXPECT_EQ(out[110], -5000);
  EXPECT_EQ(out[150], 200);   // the tail starts as it was
  EXPECT_LT(out.back(), 20);  // and fades to nothing
}

TEST(SilenceTrim, SilenceAloneGivesNothingAndEachWordsStartAfresh) {
  SilenceTrim trim(kRate);
  Samples out;
  trim.Take(Samples(300, 10), out);
  trim.Finish(out);
  EXPECT_TRUE(out.empty());
  trim.Take(Samples(30, 0), out);
  trim.Take(Samples{9000}, out);
  EXPECT_EQ(out.size(), 11u);  // the lead-in again
}

}  // namespace
}  // namespace platform::sdl
