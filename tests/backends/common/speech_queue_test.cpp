// The queue every voice follows: answers whole and in order, a pick's name
// never cutting an answer, the lag bound dropping the oldest names first,
// and a cut taking everything; and whether a run starts reading aloud.
#include "backends/common/speech_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/common/read_aloud.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Kind = Utterance::Kind;

// A voice that says nothing and reports what the case tells it.
class FakeVoice final : public Voice {
 public:
  // Records each call at the same index in queued, ids and pauses, so a case can refer to the nth
  // utterance by ids[n].
  void Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs) override {
    queued.emplace_back(words);
    ids.push_back(id);
    pauses.push_back(pause);
    // As a real voice: what it is given waits until it is said.
    if (progress.firstUnfinished == 0) progress = {id, std::nullopt};
  }
  void Drop(std::uint64_t id) override { dropped.push_back(id); }
  void Cut() override { ++cuts; }
  VoiceProgress Progress() override { return progress; }

  std::vector<std::string> queued;
  std::vector<std::uint64_t> ids, dropped;
  std::vector<SpeechMs> pauses;
  int cuts = 0;
  // An id of 0 means nothing is unfinished, and no time left means the first unfinished words have
  // not begun. Nothing moves this on by itself: cases assign it to play the passing of time, and
  // Queue fills it in only when the id is 0.
  VoiceProgress progress;
};

Utterance Answer(std::string words) { return {words, words, Kind::Text}; }
Utterance Name(std::string words) { return {words, words, Kind::Pick}; }

// Marks the words broken off while sounding, so one comparison checks order, text and the cut
// flag.
std::vector<std::string> Shown(const std::vector<SpeechQueue::Lost>& lost) {
  std::vector<std::string> shown;
  for (const auto& l : lost) shown.push_back((l.cut ? "cut " : "") + l.shown);
  return shown;
}

// Words the queue guesses to last at least this long.
std::string Lasting(SpeechMs ms) {
  // The loop ends only because SpokenLength grows with the text. Callers put another letter in
  // front to tell the answers apart.
  std::string words = "a";
  while (SpokenLength(words) < ms) words += 'a';
  return words;
}

TEST(SpeechQueue, AQuietVoiceGetsTheWordsAtOnceWithoutAPause) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  EXPECT_TRUE(queue.Say(Answer("gloam beast")).empty());
  EXPECT_EQ(voice.queued, std::vector<std::string>{"gloam beast"});
  EXPECT_EQ(voice.pauses, std::vector<SpeechMs>{0ms});
}

TEST(SpeechQueue, AnswersWaitForTheOneSoundingInOrderAndWhole) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer("you have the gloam beast"));
  voice.progress = {voice.ids[0], 1500ms};
  EXPECT_TRUE(queue.Say(Answer("you run out from the house")).empty());
  EXPECT_TRUE(queue.Say(Answer("the night quickly turns into day")).empty());
  // All three are already with the voice while the first still sounds: the waiting is done there,
  // and the queue only sets the pause before each.
  EXPECT_EQ(voice.queued.size(), 3u);
  EXPECT_EQ(voice.cuts, 0);
  EXPECT_TRUE(voice.dropped.empty());
  EXPECT_EQ(voice.pauses[1], kPauseBetweenAnswers);
}

TEST(SpeechQueue, APickNeverCutsAnAnswer) {
  // What is left of the answer sounding when the child picks a name.
  struct Case {
    const char* what;
    SpeechMs left;
    bool said;
  } const cases[] = {
      {"nearly done: the name waits", 300ms, true},
      {"just done: the name waits", 0ms, true},
      {"much left: the name goes", 4000ms, false},
      {"just over the bound", kNameWaitsAtMost - kPauseBetweenAnswers + 1ms, false},
      {"just under it", kNameWaitsAtMost - kPauseBetweenAnswers, true},
  };
  // The bound is on when the name would start, the time left plus the pause between answers, and
  // it is inclusive: exactly kNameWaitsAtMost is said, 1 ms more is not. A refused name never
  // reaches the voice and comes back as lost, without the cut mark.
  for (const Case& c : cases) {
    FakeVoice voice;
    SpeechQueue queue(voice);
    queue.Say(Answer("the clock hits the bad guy"));
    voice.progress = {voice.ids[0], c.left};
    const auto lost = queue.Say(Name("operate"));
    EXPECT_EQ(voice.cuts, 0) << c.what;
    EXPECT_EQ(voice.queued.size(), c.said ? 2u : 1u) << c.what;
    EXPECT_EQ(Shown(lost),
              c.said ? std::vector<std::string>{} : std::vector<std::string>{"operate"})
        << c.what;
  }
}

TEST(SpeechQueue, TheAnswerToAPickFollowsItsNameAfterAShortPause) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Name("red door"));
  voice.progress = {voice.ids[0], 400ms};
  queue.Say(Answer("suddenly you open the door"));
  EXPECT_EQ(voice.queued, (std::vector<std::string>{"red door", "suddenly you open the door"}));
  // The pause depends on what goes before: an answer after a name gets kPauseAfterName, an answer
  // after an answer kPauseBetweenAnswers.
  EXPECT_EQ(voice.pauses[1], kPauseAfterName);
}

TEST(SpeechQueue, PastTheLagBoundTheOldestNamesGoFirstThenTheOldestAnswers) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer(Lasting(3500ms)));  // sounding
  voice.progress = {voice.ids[0], 3500ms};
  queue.Say(Answer("b" + Lasting(2000ms)));
  queue.Say(Answer("c" + Lasting(2000ms)));
  // 3.5 s + 2 + 2 and the pauses: the next answer would start past 8 s.
  const auto lost = queue.Say(Answer("d" + Lasting(2000ms)));
  // Without b the wait is 3.5 s + 2 s and the pauses, back under 8 s, so one loss is enough and c
  // stays.
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].shown[0], 'b');
  EXPECT_FALSE(lost[0].cut);
  EXPECT_EQ(voice.dropped, std::vector<std::uint64_t>{voice.ids[1]});
  EXPECT_EQ(voice.queued.back()[0], 'd');
}

TEST(SpeechQueue, AWaitingNameGoesBeforeAnyWaitingAnswer) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer("a" + Lasting(300ms)));
  voice.progress = {voice.ids[0], 100ms};
  queue.Say(Name("take"));  // waits: the answer is nearly done
  queue.Say(Answer("b" + Lasting(7200ms)));
  voice.progress = {voice.ids[0], 100ms};
  const auto lost = queue.Say(Answer("c" + Lasting(1000ms)));
  // Giving up the name suffices: 100 ms left, 7.2 s of b and the pauses stay within the 8 s bound,
  // so b is kept.
  EXPECT_EQ(Shown(lost), std::vector<std::string>{"take"});
}

TEST(SpeechQueue, TheWordsSoundingAreNeverDroppedOnlyWaited) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer(Lasting(11000ms)));
  voice.progress = {voice.ids[0], 10000ms};
  // With 10 s left the new answer is past the bound already, but nothing is waiting that could be
  // dropped, so it is queued all the same.
  EXPECT_TRUE(queue.Say(Answer("press mouse button to end")).empty());
  EXPECT_EQ(voice.queued.size(), 2u);
  EXPECT_TRUE(voice.dropped.empty());
}

TEST(SpeechQueue, WhatTheVoiceHasFinishedIsForgotten) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer(Lasting(5000ms)));
  queue.Say(Answer(Lasting(5000ms)));
  voice.progress = {0, std::nullopt};  // all said
  // Had the first two still counted, this one would start after more than 10 s and cost an answer.
  EXPECT_TRUE(queue.Say(Answer(Lasting(5000ms))).empty());
  EXPECT_EQ(voice.pauses.back(), 0ms);
  // The Say above made the fake report the new words as unfinished, so they must be marked as said
  // before the cut.
  voice.progress = {0, std::nullopt};
  EXPECT_TRUE(queue.Cut().empty());
}

TEST(SpeechQueue, ACutTakesTheWordsSoundingAndAllThoseWaiting) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer("one"));
  queue.Say(Answer("two"));
  queue.Say(Answer("three"));
  voice.progress = {voice.ids[1], 200ms};  // one is done, two is sounding
  // The id in the progress means that those before it are done, so "one" is not reported; only the
  // words sounding carry the cut mark.
  EXPECT_EQ(Shown(queue.Cut()), (std::vector<std::string>{"cut two", "three"}));
  EXPECT_EQ(voice.cuts, 1);
}

TEST(SpeechQueue, WordsNotBegunAreDroppedNotCut) {
  FakeVoice voice;
  SpeechQueue queue(voice);
  queue.Say(Answer("one"));
  voice.progress = {voice.ids[0], std::nullopt};  // still being made
  EXPECT_EQ(Shown(queue.Cut()), std::vector<std::string>{"one"});
}

TEST(SpeechQueue, ALongerTextTakesLonger) {
  EXPECT_LT(SpokenLength("use"), SpokenLength("you throw your clock to the bad guy"));
  EXPECT_GE(SpokenLength(""), 1ms);
}

// The fields are, in order, --read-aloud, --quiet, a replay, the kept setting and whether a voice
// exists. --read-aloud wins over a replay, a kept off and even a missing voice; --quiet wins over
// a kept on; with no flag, replay or kept setting, the presence of a voice decides.
TEST(ReadAloudStart, OnWhereAVoiceExistsUnlessQuietOrAReplayOrTurnedOff) {
  struct Case {
    const char* what;
    ReadAloudStart start;
    bool on;
  } const cases[] = {
      {"first start with a voice", {false, false, false, std::nullopt, true}, true},
      {"first start without a voice", {false, false, false, std::nullopt, false}, false},
      {"--quiet", {false, true, false, std::nullopt, true}, false},
      {"--quiet over a kept on", {false, true, false, true, true}, false},
      {"kept off", {false, false, false, false, true}, false},
      {"kept on", {false, false, false, true, true}, true},
      {"a replay", {false, false, true, std::nullopt, true}, false},
      {"a replay with --read-aloud", {true, false, true, std::nullopt, false}, true},
      {"--read-aloud over a kept off", {true, false, false, false, true}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(StartsReadingAloud(c.start), c.on) << c.what;
}

}  // namespace
}  // namespace platform
