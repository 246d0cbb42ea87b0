/*
 * Checks the arithmetic between window, output and the 320 x 200 game picture. LetterboxRect gives
 * the picture's box in output pixels, and MapMouseToGame and OverPicture take that box to turn a
 * mouse position in window points into a game point or a yes or no. The other functions choose a
 * window's size and place and the whole-number scales for enlarging the picture. Unless square
 * pixels are asked for, the letterboxed picture is 4:3, each pixel 1.2 times as tall as wide.
 */
#include "backends/common/view_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(LetterboxRect, FitsThePicturesProportionsCentred) {
  struct Case {
    Size output;
    bool square;
    Rect expected;
  };
  // At 1921 x 1080 the height allows 1440 x 1080, and half of the 481 left over is rounded down to
  // 240.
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
  // In a 960 x 720 box a game pixel is 3 wide and 3.6 high, and results round down: (2, 3) is
  // still pixel (0, 0) and (3, 4) is (1, 1). Points on a bar or outside the window are held to the
  // nearest edge, and a window of no size gives (0, 0).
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
    const Rect box = LetterboxRect(c.output, c.square);
    EXPECT_EQ(MapMouseToGame(c.window, c.output, box, c.mx, c.my), c.expected) << c.what;
  }
}

TEST(OverPicture, OnlyInsideTheLetterbox) {
  const Size window{640, 360};
  const Size output{1280, 720};  // high DPI, bars of 160 pixels (80 points) each side
  const Rect box = LetterboxRect(output, false);
  // The box covers pixels 160 to 1119 across and a point is 2 pixels: 79 becomes 158, outside; 80
  // becomes 160, the first inside; 559 becomes 1118; 560 becomes 1120, just past the end.
  // MapMouseToGame holds such points to the picture, so it cannot answer this.
  EXPECT_FALSE(OverPicture(window, output, box, 79, 100));
  EXPECT_TRUE(OverPicture(window, output, box, 80, 100));
  EXPECT_TRUE(OverPicture(window, output, box, 559, 359));
  EXPECT_FALSE(OverPicture(window, output, box, 560, 100));
  EXPECT_FALSE(OverPicture(window, output, box, 300, -1));
}

TEST(InitialWindowSize, NeverLargerThanTheDesktop) {
  struct Case {
    const char* what;
    WindowStart request;
    Size usable;
    WindowChoice expected;
  };
  const std::optional<Size> none;
  // A request starts with a scale (0 for none), a saved size, square pixels and integer scaling; a
  // desktop of 0 x 0 is unknown and sets no limit. The flag in the result is true only when a
  // scale asked for had to be reduced. Scale 5 needs 1600 x 1200, but 600 / 240 allows only 2; at
  // 300 x 200 not even scale 1 fits, so the height gives 200 * 4 / 3 = 266.
  const Case cases[] = {
      {"default", {0, none, false, false, false}, {1920, 1040}, {{960, 720}, false}},
      {"default, the largest 4:3 that fits",
       {0, none, false, false, false},
       {1024, 600},
       {{800, 600}, false}},
      {"default, desktop unknown", {0, none, false, false, false}, {0, 0}, {{960, 720}, false}},
      {"scale 2", {2, none, false, false, false}, {1920, 1040}, {{640, 480}, false}},
      {"scale 5 clamped to 2", {5, none, false, false, false}, {1024, 600}, {{640, 480}, true}},
      {"scale 4 fits exactly", {4, none, false, false, false}, {1280, 960}, {{1280, 960}, false}},
      {"scale 2 shrunk below 1", {2, none, false, false, false}, {300, 200}, {{266, 200}, true}},
      {"scale 10, desktop unknown", {10, none, false, false, false}, {0, 0}, {{3200, 2400}, false}},
      {"square default", {0, none, true, false, false}, {1920, 1040}, {{960, 600}, false}},
      {"square scale 2", {2, none, true, false, false}, {1920, 1040}, {{640, 400}, false}},
      {"square scale 6 clamped to 5",
       {6, none, true, false, false},
       {1920, 1040},
       {{1600, 1000}, true}},
      {"saved size", {0, Size{1100, 700}, false, false, false}, {1920, 1040}, {{1100, 700}, false}},
      {"saved size cut to the desktop",
       {0, Size{2000, 700}, false, false, false},
       {1920, 1040},
       {{1920, 700}, false}},
      {"a scale wins over the saved size",
       {2, Size{1100, 700}, false, false, false},
       {1920, 1040},
       {{640, 480}, false}},
      {"integer scaling fills what fits",
       {0, none, false, true, false},
       {1920, 1050},
       {{1280, 1000}, false}},
      {"integer scaling with a scale",
       {2, none, false, true, false},
       {1920, 1050},
       {{640, 480}, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InitialWindowSize(c.request, c.usable), c.expected) << c.what;
  }
}

TEST(PlaceWindow, CentredInTheUsableAreaAndNeverAboveOrLeftOfIt) {
  EXPECT_EQ(PlaceWindow({0, 30, 1920, 1050}, {960, 720}), (Rect{480, 195, 960, 720}));
  // Centring would put x at 100 - 50 = 50, so it is held at the area's left edge and the window
  // runs over on the right.
  EXPECT_EQ(PlaceWindow({100, 0, 1180, 1024}, {1280, 960}), (Rect{100, 32, 1280, 960}));
}

TEST(ChooseIntegerScales, LargestWholeScalesNearestThePixelRatio) {
  struct Case {
    Size area;
    bool square;
    IntegerScales expected;
  };
  // The height scale over the width scale should come near 1.2. In 1920 x 1080 at most 6 across
  // and 5 down fit, and 5 / 4 = 1.25 is nearest; in 1000 x 2000 the width allows 3, and 4 / 3 is
  // nearer than 3 / 3. Square pixels use one scale both ways, the smaller of the two that fit.
  const Case cases[] = {
      {{1920, 1080}, false, {4, 5}},                                // 1280 x 1000
      {{1920, 1200}, false, {5, 6}},                                // exactly 1.2
      {{1280, 1024}, false, {4, 5}}, {{1280, 720}, false, {3, 3}},  // 1.0 is nearer 1.2 than 1.5
      {{1366, 768}, false, {3, 3}},  {{3840, 2160}, false, {8, 10}},
      {{800, 600}, false, {2, 2}},    // the width holds it back
      {{1000, 2000}, false, {3, 4}},  // a tall window: the width decides
      {{320, 200}, false, {1, 1}},   {{100, 50}, false, {1, 1}},  // smaller than the picture
      {{1920, 1080}, true, {5, 5}},  {{700, 1080}, true, {2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area.width) + " x " + std::to_string(c.area.height) +
                 (c.square ? " square" : ""));
    const IntegerScales k = ChooseIntegerScales(c.area, c.square);
    EXPECT_EQ(k, c.expected) << k.x << " x " << k.y;
    // Whatever the choice, it fits unless nothing does.
    if (c.area.width >= 320 && c.area.height >= 200) {
      // Smaller areas are left out because even the least scales, 1 and 1, are too large for them.
      EXPECT_LE(k.x * 320, c.area.width);
      EXPECT_LE(k.y * 200, c.area.height);
    }
  }
  EXPECT_EQ(IntegerScaledRect({1920, 1080}, false), (Rect{320, 40, 1280, 1000}));
}

TEST(PrescaleFactor, LargestWholeMultipleThatOnlyEnlargesAfterwards) {
  // The smaller side ratio is rounded down: 960 / 320 = 3 and 720 / 200 = 3.6 give 3. The result
  // is at least 1, even for an empty box, and at most the second argument.
  EXPECT_EQ(PrescaleFactor({0, 0, 960, 720}, 16), 3);
  EXPECT_EQ(PrescaleFactor({0, 0, 1440, 1080}, 16), 4);  // 1280 x 800 inside 1440 x 1080
  EXPECT_EQ(PrescaleFactor({0, 60, 960, 600}, 16), 3);
  EXPECT_EQ(PrescaleFactor({0, 0, 300, 225}, 16), 1);  // smaller than the picture
  EXPECT_EQ(PrescaleFactor({0, 0, 0, 0}, 16), 1);
  EXPECT_EQ(PrescaleFactor({0, 0, 6400, 4800}, 8), 8);  // the texture size limit
}

}  // namespace
}  // namespace platform
