/*
 * Checks the highlight that moves over a list of screen rectangles: Offer puts it on the first,
 * Next and Previous step through the list in order and wrap round, and Move looks for the nearest
 * in a direction. These three moves return true only if the highlight changed place. Most cases
 * share a grid of six targets and name the highlighted one by its index there.
 */
#include "backends/common/target_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// The casts are needed because braces refuse to narrow an int to 16 bits.
Target At(int x1, int y1, int x2, int y2, std::uint16_t buttons = 1) {
  return Target{static_cast<std::int16_t>(x1),
                static_cast<std::int16_t>(y1),
                static_cast<std::int16_t>(x2),
                static_cast<std::int16_t>(y2),
                buttons,
                {}};
}

// The shape of the object choice: a column of four rows and, right of it,
// a column of two pockets (rows 1 and 3).
const std::vector<Target> kGrid = {
    At(121, 0, 209, 19),  At(121, 20, 209, 39), At(121, 40, 209, 59),
    At(121, 60, 209, 79), At(210, 0, 299, 19),  At(210, 41, 299, 59),
};

// Call it only while something is offered. The top left corner is enough to tell the six apart,
// and kGrid.size() means none matched.
std::size_t IndexOf(const TargetCursor& cursor) {
  for (std::size_t i = 0; i < kGrid.size(); ++i) {
    if (cursor.Current()->x1 == kGrid[i].x1 && cursor.Current()->y1 == kGrid[i].y1) return i;
  }
  return kGrid.size();
}

TEST(TargetCursor, AnOfferStartsOnItsFirstTargetAndNothingOfferedIsNothingHighlighted) {
  TargetCursor cursor;
  EXPECT_EQ(cursor.Current(), nullptr);
  EXPECT_FALSE(cursor.Next());
  EXPECT_FALSE(cursor.Move(Direction::Down));
  cursor.Offer(kGrid);
  cursor.Next();
  // Offering the same list again still sends the highlight back to the start.
  cursor.Offer(kGrid);
  EXPECT_EQ(IndexOf(cursor), 0u);
  cursor.Clear();
  EXPECT_EQ(cursor.Current(), nullptr);
}

TEST(TargetCursor, TabOrderGoesRoundBothWays) {
  TargetCursor cursor;
  cursor.Offer(kGrid);
  EXPECT_TRUE(cursor.Previous());
  EXPECT_EQ(IndexOf(cursor), 5u);
  EXPECT_TRUE(cursor.Next());
  EXPECT_EQ(IndexOf(cursor), 0u);
  const std::vector<Target> one = {At(0, 0, 319, 199)};
  cursor.Offer(one);
  // Going round a single target ends where it began, which counts as no move.
  EXPECT_FALSE(cursor.Next());
  EXPECT_FALSE(cursor.Previous());
}

TEST(TargetCursor, ArrowsGoToTheNearestTargetThatWay) {
  struct Case {
    std::size_t from;
    Direction direction;
    std::size_t to;  // == from: nothing that way, the highlight stays
  };
  // Row 1 spans y 20 to 39: target 4 ends 1 above it and target 5 begins 2 below, so Right goes to
  // 4. From row 3 the nearer is 5, though it lies wholly above.
  const Case cases[] = {
      {0, Direction::Down, 1},  {1, Direction::Down, 2},  {3, Direction::Down, 3},
      {0, Direction::Up, 0},    {2, Direction::Up, 1},    {0, Direction::Right, 4},
      {2, Direction::Right, 5}, {3, Direction::Right, 5}, {1, Direction::Right, 4},
      {4, Direction::Left, 0},  {5, Direction::Left, 2},  {4, Direction::Down, 5},
      {5, Direction::Up, 4},    {4, Direction::Right, 4},
  };
  for (const Case& c : cases) {
    TargetCursor cursor;
    cursor.Offer(kGrid);
    for (std::size_t i = 0; i < c.from; ++i) cursor.Next();
    EXPECT_EQ(cursor.Move(c.direction), c.to != c.from) << c.from << " " << int(c.direction);
    EXPECT_EQ(IndexOf(cursor), c.to) << c.from << " " << int(c.direction);
  }
}

TEST(TargetCursor, FindsTheTargetOfAButton) {
  TargetCursor cursor;
  const std::vector<Target> answers = {At(9, 114, 196, 125, 1), At(9, 124, 156, 135, 2)};
  cursor.Offer(answers);
  ASSERT_NE(cursor.WithButtons(2), nullptr);
  EXPECT_EQ(cursor.WithButtons(2)->y1, 124);
  EXPECT_EQ(cursor.WithButtons(4), nullptr);
}

}  // namespace
}  // namespace platform
