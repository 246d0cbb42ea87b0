/*
 * Checks the scaling of the 320 by 200 picture into a window buffer, and above all which parts of
 * the window have to be sent again. ScaledPicture remembers what it drew last: Draw takes a frame,
 * a target and a scale choice, updates the target and returns the rectangles that changed, and
 * Forget makes the next Draw send everything. The reference is a new ScaledPicture, which has no
 * memory and so draws the picture in full.
 */
#include "backends/common/scaled_picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Target {
  explicit Target(Size size, int pitch)
      : pixels(static_cast<std::size_t>(pitch * size.height), 0x12345678u),
        view{pixels.data(), pitch, size} {}
  // Must stay declared before view: members are initialised in this order, and view takes its
  // pointer from this vector. A copied Target would still point into the original's pixels.
  std::vector<std::uint32_t> pixels;
  PixelTarget view;
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * view.pitch + x)];
  }
};

// A picture with something different in every pixel's neighbourhood.
std::unique_ptr<Frame> Pattern() {
  // Red goes up by 7 from column to column and green by 13 from row to row, both wrapping at 256,
  // so a picture shifted by one pixel in either direction shows up as wrong.
  auto frame = std::make_unique<Frame>();
  for (int i = 0; i < kSurfaceBytes; ++i) {
    const auto x = static_cast<std::uint32_t>(i % kScreenWidth);
    const auto y = static_cast<std::uint32_t>(i / kScreenWidth);
    (*frame)[static_cast<std::size_t>(i)] =
        0xFF000000u | (x * 7 % 256) << 16 | (y * 13 % 256) << 8 | ((x ^ y) & 0xFFu);
  }
  return frame;
}

// Both corners are included: 40 to 55 by 120 to 170 is 16 by 51 pixels.
void Fill(Frame& frame, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) frame[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
  }
}

struct Shape {
  std::string name;
  Size size;
  ScaleChoice choice;
};

// The window's shapes: 4:3 letterboxed (smooth vertically), square at a
// whole scale, letterboxed between whole scales, whole scales only with
// bars, and smaller than the picture.
const std::vector<Shape>& Shapes() {
  // A choice starts with the box the picture fills; what lies outside it is bars. Where the last
  // field is true, the number before it is the box's width divided by 320, rounded down but at
  // least 1: 933 gives 2 and 250 gives 1. The box of 960 by 800 is exactly 3 by 4 times the
  // picture.
  static const std::vector<Shape> shapes{
      {"four_to_three", {960, 720}, {{0, 0, 960, 720}, 3, true}},
      {"square_whole", {640, 400}, {{0, 0, 640, 400}, 2, true}},
      {"between_wholes_with_bars", {1000, 700}, {{30, 0, 933, 700}, 2, true}},
      {"whole_scales_only", {1100, 900}, {{70, 50, 960, 800}, 1, false}},
      {"smaller_than_the_picture", {250, 190}, {{0, 16, 250, 157}, 1, true}},
  };
  return shapes;
}

// A sequence of changes as the game makes them; after each, the window as
// sent (only the rectangles handed back copied over) must equal the whole
// picture drawn afresh.
const std::vector<std::pair<std::string, std::function<void(Frame&)>>>& Changes() {
  // The changes pile up on one frame, so their order matters. The first draw sends everything
  // anyway, which is why "nothing" comes first. The two rows leave row 31 unchanged between them.
  static const std::vector<std::pair<std::string, std::function<void(Frame&)>>> changes{
      {"nothing", [](Frame&) {}},
      {"one corner pixel", [](Frame& f) { f[0] = 0xFFFFFFFFu; }},
      {"the last pixel", [](Frame& f) { f[kSurfaceBytes - 1] = 0xFF00FF00u; }},
      {"the arrow", [](Frame& f) { DrawArrow(f, 100, 60); }},
      {"the arrow at the edge", [](Frame& f) { DrawArrow(f, 316, 195); }},
      {"a figure walking",
       [](Frame& f) {
         Fill(f, 40, 120, 55, 170, 0xFF202020u);
         Fill(f, 150, 122, 152, 123, 0xFFA0A000u);
       }},
      {"two rows one apart",
       [](Frame& f) { Fill(f, 10, 30, 300, 30, 0xFF0000FFu), Fill(f, 5, 32, 8, 32, 0xFF00FFFFu); }},
      {"a panel line", [](Frame& f) { Fill(f, 0, 190, 319, 199, 0xFF400000u); }},
      {"everything", [](Frame& f) { Fill(f, 0, 0, 319, 199, 0xFF808080u); }},
  };
  return changes;
}

TEST(ScaledPictureTest, TheRectanglesHandedBackHoldEveryChangedPixel) {
  for (const Shape& shape : Shapes()) {
    // The pitch is three pixels more than the width, so code that mixes up the two writes to the
    // wrong place.
    Target window(shape.size, shape.size.width + 3);
    // Stands for the screen: it receives only what Draw hands back. It starts at 0 and the
    // reference buffer does not, so an area missing from the first draw is counted as wrong.
    std::vector<std::uint32_t> sent(window.pixels.size(), 0);
    ScaledPicture picture;
    auto frame = Pattern();
    for (const auto& [what, change] : Changes()) {
      change(*frame);
      for (const Rect& r : picture.Draw(*frame, window.view, shape.choice)) {
        // These stop the test before the copy below could index outside the buffers.
        ASSERT_GE(r.x, 0);
        ASSERT_GE(r.y, 0);
        ASSERT_LE(r.x + r.width, shape.size.width);
        ASSERT_LE(r.y + r.height, shape.size.height);
        for (int y = r.y; y < r.y + r.height; ++y) {
          for (int x = r.x; x < r.x + r.width; ++x) {
            const auto i = static_cast<std::size_t>(y * window.view.pitch + x);
            sent[i] = window.pixels[i];
          }
        }
      }
      Target afresh(shape.size, shape.size.width);
      ScaledPicture().Draw(*frame, afresh.view, shape.choice);
      int wrong = 0;
      for (int y = 0; y < shape.size.height; ++y) {
        for (int x = 0; x < shape.size.width; ++x) {
          wrong += sent[static_cast<std::size_t>(y * window.view.pitch + x)] != afresh.At(x, y);
        }
      }
      EXPECT_EQ(wrong, 0) << shape.name << ", after " << what;
    }
  }
}

TEST(ScaledPictureTest, AnUnchangedFrameSendsNothingAndForgetSendsAll) {
  Target window({640, 480}, 640);
  ScaledPicture picture;
  auto frame = Pattern();
  const ScaleChoice choice{{0, 0, 640, 480}, 2, true};
  // Nothing has been drawn before, so the whole window is sent, bars included.
  EXPECT_EQ(picture.Draw(*frame, window.view, choice), (std::vector<Rect>{{0, 0, 640, 480}}));
  EXPECT_TRUE(picture.Draw(*frame, window.view, choice).empty());
  picture.Forget();
  EXPECT_EQ(picture.Draw(*frame, window.view, choice).size(), 1u);
  const ScaleChoice moved{{10, 0, 620, 480}, 1, true};
  EXPECT_EQ(picture.Draw(*frame, window.view, moved), (std::vector<Rect>{{0, 0, 640, 480}}))
      << "a new box redraws the bars too";
  // The new box starts at x = 10, so column 5 has become bar and must be black, with no picture
  // left over from the wider box.
  EXPECT_EQ(window.At(5, 100), 0xFF000000u);
}

TEST(ScaledPictureTest, AWalkingFigureSendsLittleOfTheWindow) {
  Target window({960, 720}, 960);
  ScaledPicture picture;
  auto frame = Pattern();
  const ScaleChoice choice{{0, 0, 960, 720}, 3, true};
  // The first draw sends the whole window, so it is kept out of the area measured below.
  picture.Draw(*frame, window.view, choice);
  Fill(*frame, 40, 120, 55, 170, 0xFF202020u);
  long long area = 0;
  for (const Rect& r : picture.Draw(*frame, window.view, choice)) area += 1LL * r.width * r.height;
  // The figure is 16 by 51 game pixels, and the window shows each 3 wide and 3.6 high, about 8,800
  // window pixels. The bounds are 7,344 and 13,200, which leaves room for blended edges but stays
  // under two per cent of the window.
  EXPECT_GT(area, 16 * 3 * 51 * 3);
  EXPECT_LT(area, 20 * 3 * 55 * 4);
}

TEST(ScaledPictureTest, WholeScalesAreSharpAndTheRestIsSmoothOnlyBetweenPixels) {
  auto frame = Pattern();
  const auto pixel = [&](int x, int y) {
    return (*frame)[static_cast<std::size_t>(y * kScreenWidth + x)];
  };
  Target square({640, 400}, 640);
  ScaledPicture().Draw(*frame, square.view, {{0, 0, 640, 400}, 2, true});
  Target bars({1100, 900}, 1100);
  ScaledPicture().Draw(*frame, bars.view, {{70, 50, 960, 800}, 1, false});
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(square.At(2 * x + 1, 2 * y), pixel(x, y)) << x << "," << y;
      // Each game pixel covers 3 by 4 window pixels here, and this is the last one of its block; a
      // blurred or shifted block would show there.
      ASSERT_EQ(bars.At(70 + 3 * x + 2, 50 + 4 * y + 3), pixel(x, y)) << x << "," << y;
    }
  }
  // Column 69 and row 49 lie just outside the box, which starts at (70, 50).
  EXPECT_EQ(bars.At(69, 100), 0xFF000000u);
  EXPECT_EQ(bars.At(500, 49), 0xFF000000u);
  // 4:3 at three times: columns stay sharp, rows blend only across a
  // game row's edge, and a flat area stays flat.
  Fill(*frame, 0, 0, 319, 9, 0xFF102030u);
  Target tall({960, 720}, 960);
  ScaledPicture().Draw(*frame, tall.view, {{0, 0, 960, 720}, 3, true});
  // The ten filled rows reach down to window row 36, since each is 3.6 high; stopping at 30 stays
  // clear of the blend with the pattern below.
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 960; ++x) ASSERT_EQ(tall.At(x, y), 0xFF102030u) << x << "," << y;
  }
  // Game row 100 covers 360 to 363.6, so 362 lies well inside it and must not be blended.
  EXPECT_EQ(tall.At(3 * 100 + 1, 362), pixel(100, 100)) << "the middle of a game pixel";
}

}  // namespace
}  // namespace platform
