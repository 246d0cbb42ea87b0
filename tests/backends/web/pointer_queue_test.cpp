/*
 * Checks that a tap falling entirely between two queries is still seen by code that only polls the
 * mouse. States pushed in come out one per Answer call: a fresh press repeats for kHoldQueries
 * answers before its release shows, while moves with unchanged buttons merge into the newest
 * position. Each test builds its own queue, so no hold carries over.
 */
#include "backends/web/pointer_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::web {
namespace {

std::vector<MouseState> Answers(PointerQueue& queue, int count) {
  std::vector<MouseState> answers;
  for (int i = 0; i < count; ++i) answers.push_back(queue.Answer());
  return answers;
}

TEST(PointerQueue, ATapThatArrivesWholeIsPressedForEveryTestOfThePress) {
  PointerQueue queue;
  queue.Push({100, 50, 1});
  queue.Push({100, 50, 0});
  // The one extra query past the hold is the one that gets the release.
  const auto answers = Answers(queue, PointerQueue::kHoldQueries + 1);
  for (int i = 0; i < PointerQueue::kHoldQueries; ++i) {
    EXPECT_EQ(answers[i], (MouseState{100, 50, 1})) << "query " << i;
  }
  EXPECT_EQ(answers.back(), (MouseState{100, 50, 0}));
  EXPECT_FALSE(queue.Pending());
}

TEST(PointerQueue, ChangesComeInOrderAndMovesBetweenThemCollapse) {
  PointerQueue queue;
  queue.Push({10, 10, 0});  // moves only: answered at once
  queue.Push({20, 20, 0});
  EXPECT_EQ(queue.Answer(), (MouseState{20, 20, 0}));
  // A double tap with a slide in between, all before the next query.
  queue.Push({30, 30, 1});
  // Buttons are still 1, so this replaces {30, 30, 1}, which is never answered.
  queue.Push({31, 31, 1});
  queue.Push({31, 31, 0});
  queue.Push({40, 40, 2});
  queue.Push({40, 40, 0});
  std::vector<MouseState> distinct;
  // Room for four states at kHoldQueries answers each, plus one; dropping repeats leaves only
  // their order to compare.
  for (const MouseState& s : Answers(queue, 4 * PointerQueue::kHoldQueries + 1)) {
    if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
  }
  const std::vector<MouseState> expected = {{31, 31, 1}, {31, 31, 0}, {40, 40, 2}, {40, 40, 0}};
  EXPECT_EQ(distinct, expected);
}

TEST(PointerQueue, APressHeldLongEnoughIsReleasedAtTheNextQuery) {
  PointerQueue queue;
  queue.Push({5, 5, 1});
  // Uses up the hold, so the later release shows on the very next query.
  Answers(queue, 3 * PointerQueue::kHoldQueries);
  queue.Push({6, 5, 1});  // a drag moves the held press at once
  EXPECT_EQ(queue.Answer(), (MouseState{6, 5, 1}));
  queue.Push({6, 5, 0});
  EXPECT_EQ(queue.Answer(), (MouseState{6, 5, 0}));
}

}  // namespace
}  // namespace platform::web
