/*
 * Checks the arithmetic between window, output and game picture, without opening a window.
 * LetterboxRect places the picture in the output, and its result feeds the mouse tests, which turn
 * window points into output pixels and then into the 320 x 200 game grid. The last two tests cover
 * the first window size and the whole-number enlargement done before the final scaling.
 */
#include "platform/view_geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LetterboxRect, FitsThePicturesProportionsCentred) {
  struct Case {
    Size output;
    bool square;
    Rect expected;
  };
  // Without square pixels the picture is 4:3, with them 320:200. A height of 1080 gives a width of
  // 1440, and the spare (1921 - 1440) / 2 = 240.5 is rounded down to 240.
  const Case cases[] = {
      {{960, 720}, false, {0, 0, 960, 720}},
      {{1280, 720}, false, {160, 0, 960, 720}},  // bars left and right
      {{960, 1000}, false, {0, 140, 960, 720}},  // bars above and below
      {{1921, 1080}, false, {240, 0, 1440, 1080}},
      {{960, 720}, true, {0, 60, 960, 600}},  // 320:200 in a 4:3 window
      {{640, 400}, true, {0, 0, 640, 400}},
      {{0, 0}, false, {0, 0, 0, 0}},  // minimised
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetterboxRect(c.output, c.square), c.expected)
        << c.output.width << "x" << c.output.height << (c.square ? " square" : "");
  }
}

TEST(MapMouseToGame, CornersBarsAndHighDpi) {
  struct Case {
    const char* what;
    Size window;
    Size output;
    bool square;
    int mx, my;
    GamePoint expected;
  };
  // At 960 x 720 a game column is 3 points wide and a row 3.6 high, so y 3 is still row 0 and y 4
  // is row 1. Points in the bars or outside the window are clamped to the nearest edge: x 1200 in
  // the right bar gives column 319. With high DPI the point is scaled first: 320 becomes pixel
  // 640, which is column 160.
  const Case cases[] = {
      {"top left", {960, 720}, {960, 720}, false, 0, 0, {0, 0}},
      {"bottom right", {960, 720}, {960, 720}, false, 959, 719, {319, 199}},
      {"centre", {960, 720}, {960, 720}, false, 480, 360, {160, 100}},
      {"last point of column 0", {960, 720}, {960, 720}, false, 2, 3, {0, 0}},
      {"first point of column 1", {960, 720}, {960, 720}, false, 3, 4, {1, 1}},
      {"left bar", {1280, 720}, {1280, 720}, false, 100, 360, {0, 100}},
      {"right bar", {1280, 720}, {1280, 720}, false, 1200, 10, {319, 2}},
      {"picture's left edge", {1280, 720}, {1280, 720}, false, 160, 0, {0, 0}},
      {"top bar", {960, 1000}, {960, 1000}, false, 480, 50, {160, 0}},
      {"bottom bar", {960, 1000}, {960, 1000}, false, 480, 990, {160, 199}},
      {"outside the window", {960, 720}, {960, 720}, false, -5, -40, {0, 0}},
      {"far outside", {960, 720}, {960, 720}, false, 5000, 5000, {319, 199}},
      {"high DPI centre", {640, 480}, {1280, 960}, false, 320, 240, {160, 100}},
      {"high DPI bottom right", {640, 480}, {1280, 960}, false, 639, 479, {319, 199}},
      {"high DPI with bars", {640, 360}, {1280, 720}, false, 80, 180, {0, 100}},
      {"square pixels top bar", {960, 720}, {960, 720}, true, 480, 30, {160, 0}},
      {"square pixels first row", {960, 720}, {960, 720}, true, 0, 60, {0, 0}},
      {"square pixels last row", {960, 720}, {960, 720}, true, 959, 659, {319, 199}},
      {"minimised", {0, 0}, {0, 0}, false, 10, 10, {0, 0}},
  };
  for (const Case& c : cases) {
    // The box is in output pixels, not window points, so it has to be computed from the output
    // size.
    const Rect box = LetterboxRect(c.output, c.square);
    EXPECT_EQ(MapMouseToGame(c.window, c.output, box, c.mx, c.my), c.expected) << c.what;
  }
}

TEST(OverPicture, OnlyInsideTheLetterbox) {
  const Size window{640, 360};
  const Size output{1280, 720};  // high DPI, bars of 160 pixels (80 points) each side
  const Rect box = LetterboxRect(output, false);
  EXPECT_FALSE(OverPicture(window, output, box, 79, 100));
  // The picture covers pixels 160 to 1119, which are points 80 to 559; 560 is already in the right
  // bar.
  EXPECT_TRUE(OverPicture(window, output, box, 80, 100));
  EXPECT_TRUE(OverPicture(window, output, box, 559, 359));
  EXPECT_FALSE(OverPicture(window, output, box, 560, 100));
  EXPECT_FALSE(OverPicture(window, output, box, 300, -1));
}

TEST(InitialWindowSize, DefaultScaleAndDesktopLimit) {
  struct Case {
    int scale;
    bool square;
    Size usable;
    Size expected;
  };
  // Scale 0 asks for the default, three times the picture, shrunk if the desktop is smaller: a
  // height of 600 allows 800 x 600. An unknown desktop size sets no limit.
  const Case cases[] = {
      {0, false, {1920, 1040}, {960, 720}},
      {0, false, {1024, 600}, {800, 600}},  // the largest 4:3 that fits
      {0, false, {0, 0}, {960, 720}},       // desktop size unknown
      {2, false, {1920, 1040}, {640, 480}},
      {5, false, {1024, 600}, {1600, 1200}},  // an explicit scale is taken as asked
      {0, true, {1920, 1040}, {960, 600}},
      {2, true, {1920, 1040}, {640, 400}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InitialWindowSize(c.scale, c.square, c.usable), c.expected)
        << "scale " << c.scale << (c.square ? " square" : "");
  }
}

TEST(PrescaleFactor, LargestWholeMultipleThatOnlyEnlargesAfterwards) {
  // The smaller of the two ratios decides, rounded down: 960 / 320 = 3 and 720 / 200 = 3.6 give 3.
  // The result is at least 1, even for an empty box, and at most the second argument: 6400 x 4800
  // would allow 20 but gets 8.
  EXPECT_EQ(PrescaleFactor({0, 0, 960, 720}, 16), 3);
  EXPECT_EQ(PrescaleFactor({0, 0, 1440, 1080}, 16), 4);  // 1280 x 800 inside 1440 x 1080
  EXPECT_EQ(PrescaleFactor({0, 60, 960, 600}, 16), 3);
  EXPECT_EQ(PrescaleFactor({0, 0, 300, 225}, 16), 1);  // smaller than the picture
  EXPECT_EQ(PrescaleFactor({0, 0, 0, 0}, 16), 1);
  EXPECT_EQ(PrescaleFactor({0, 0, 6400, 4800}, 8), 8);  // the texture size limit
}

}  // namespace
}  // namespace platform
