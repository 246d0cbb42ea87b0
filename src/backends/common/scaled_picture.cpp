/*
 * Scales the game frame into a box on the output, blending at most two game pixels along each
 * axis, and redraws only what changed. Prepare works out taps, the game pixels and weight behind
 * each output column and row, and spans, the reverse map from a game pixel to the output it
 * reaches. Draw compares the frame with last_, gathers changed rows into bands, maps them through
 * OutputOf and has DrawArea blend them. The target must keep its pixels between calls, since
 * unchanged areas are not written again.
 */
#include "backends/common/scaled_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr int kWhole = 256;  // a tap's weights add up to this

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0) return a;
  const auto w = static_cast<std::uint32_t>(weight);
  const std::uint32_t v = kWhole - w;
  // Red and blue share one multiplication because eight free bits lie between them. The weights
  // add up to 256, so even 0xFF0000 * 256 fits in 32 bits. Blending 0 with 0xFF at weight 128
  // gives 127.
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const int x1 = std::max(a.x, b.x);
  const int y1 = std::max(a.y, b.y);
  const int x2 = std::min(a.x + a.width, b.x + b.width);
  const int y2 = std::min(a.y + a.height, b.y + b.height);
  if (x2 <= x1 || y2 <= y1) return Rect{};
  return Rect{x1, y1, x2 - x1, y2 - y1};
}

// Each output pixel along one axis samples the sharp whole multiple
// (game pixel times factor) at its centre, linearly between the two nearest.
template <typename Tap>
std::vector<Tap> TapsOf(int outputLength, int gameLength, int factor, bool smooth) {
  std::vector<Tap> taps(static_cast<std::size_t>(std::max(outputLength, 0)));
  const int prescaled = gameLength * factor;
  for (int d = 0; d < outputLength; ++d) {
    Tap& tap = taps[static_cast<std::size_t>(d)];
    if (!smooth) {
      tap.first = tap.second =
          static_cast<int>(static_cast<long long>(d) * gameLength / outputLength);
      continue;
    }
    // For 320 game pixels, factor 2 and 800 output pixels, output 2 samples at 2.5 * 640 / 800 -
    // 0.5 = 1.5: prescaled pixels 1 and 2, so game pixels 0 and 1 at weight 128. Output 1 samples
    // at 0.7, between two copies of game pixel 0, and needs no blend. The clamp holds the
    // outermost samples inside the picture.
    const double at = std::clamp((d + 0.5) * prescaled / outputLength - 0.5, 0.0,
                                 static_cast<double>(prescaled - 1));
    int near = static_cast<int>(std::floor(at));
    int weight = static_cast<int>(std::lround((at - near) * kWhole));
    const int far = std::min(near + 1, prescaled - 1);
    // A fraction just under 1 can round up to the full 256; the sample then lies wholly on the far
    // pixel.
    if (weight >= kWhole) near = far, weight = 0;
    tap.first = near / factor;
    tap.second = far / factor;
    tap.weight = tap.first == tap.second ? 0 : weight;
  }
  return taps;
}

template <typename Span, typename Tap>
std::vector<Span> SpansOf(const std::vector<Tap>& taps, int gameLength) {
  std::vector<Span> spans(static_cast<std::size_t>(gameLength));
  const auto reach = [&](int game, int d) {
    Span& span = spans[static_cast<std::size_t>(game)];
    // last below first marks a span not reached so far. d only rises, so the newest d is always
    // the last.
    if (span.last < span.first) span.first = d;
    span.last = d;
  };
  for (int d = 0; d < static_cast<int>(taps.size()); ++d) {
    const Tap& tap = taps[static_cast<std::size_t>(d)];
    reach(tap.first, d);
    // With weight 0 the second pixel adds nothing to this output, so a change in it need not
    // redraw it.
    if (tap.weight > 0) reach(tap.second, d);
  }
  return spans;
}

}  // namespace

void ScaledPicture::Prepare(const PixelTarget& target, const ScaleChoice& choice) {
  target_ = target;
  choice_ = choice;
  // TapsOf divides by the factor, so it must be at least 1.
  const int factor = std::max(choice.factor, 1);
  columns_ = TapsOf<Tap>(choice.box.width, kScreenWidth, factor, choice.smooth);
  rows_ = TapsOf<Tap>(choice.box.height, kScreenHeight, factor, choice.smooth);
  columnSpans_ = SpansOf<Span>(columns_, kScreenWidth);
  rowSpans_ = SpansOf<Span>(rows_, kScreenHeight);
  lineA_.assign(columns_.size(), 0);
  lineB_.assign(columns_.size(), 0);
}

Rect ScaledPicture::OutputOf(int gameX1, int gameX2, int gameY1, int gameY2) const {
  const auto unite = [](const std::vector<Span>& spans, int from, int to, Span& into) {
    for (int i = from; i <= to; ++i) {
      const Span& span = spans[static_cast<std::size_t>(i)];
      // A game pixel that no output samples, as happens when the box is smaller than the game
      // screen, has an empty span.
      if (span.last < span.first) continue;
      if (into.last < into.first) into = span;
      into.first = std::min(into.first, span.first);
      into.last = std::max(into.last, span.last);
    }
  };
  Span x, y;
  unite(columnSpans_, gameX1, gameX2, x);
  unite(rowSpans_, gameY1, gameY2, y);
  if (x.last < x.first || y.last < y.first) return Rect{};
  return Rect{choice_.box.x + x.first, choice_.box.y + y.first, x.last - x.first + 1,
              y.last - y.first + 1};
}

void ScaledPicture::DrawArea(const Frame& frame, const PixelTarget& target, const Rect& area) {
  // Columns count from the box's left edge, as columns_ and the line buffers do. Nothing is
  // clipped here, so the area must already lie inside both box and target.
  const int from = area.x - choice_.box.x;
  const int to = from + area.width;
  const auto scaleRow = [&](int row, std::vector<std::uint32_t>& line) {
    const std::uint32_t* source = frame.data() + static_cast<std::ptrdiff_t>(row) * kScreenWidth;
    for (int d = from; d < to; ++d) {
      const Tap& tap = columns_[static_cast<std::size_t>(d)];
      line[static_cast<std::size_t>(d)] = Blend(source[tap.first], source[tap.second], tap.weight);
    }
  };
  int rowA = -1;
  int rowB = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    const Tap& tap = rows_[static_cast<std::size_t>(y - choice_.box.y)];
    // Going down, the old second row often becomes the first: from rows 0 and 1 to rows 1 and 2,
    // the swap keeps row 1 and only row 2 is scaled. Both start at -1, so no line from an earlier
    // frame is reused.
    if (tap.first == rowB) std::swap(lineA_, lineB_), std::swap(rowA, rowB);
    if (tap.first != rowA) scaleRow(rowA = tap.first, lineA_);
    if (tap.weight > 0 && tap.second != rowB) scaleRow(rowB = tap.second, lineB_);
    std::uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
    for (int d = from; d < to; ++d) {
      const auto i = static_cast<std::size_t>(d);
      // At weight 0 lineB_ may hold some other row; Blend then returns lineA_'s pixel alone.
      out[choice_.box.x + d] = Blend(lineA_[i], lineB_[i], tap.weight);
    }
  }
}

std::vector<Rect> ScaledPicture::Draw(const Frame& frame, const PixelTarget& target,
                                      const ScaleChoice& choice) {
  const Rect whole{0, 0, target.size.width, target.size.height};
  const Rect picture = Intersect(choice.box, whole);
  // With another buffer, size or scale, the kept frame no longer tells what the target shows, so
  // everything is drawn, black borders included.
  if (!valid_ || target.pixels != target_.pixels || target.pitch != target_.pitch ||
      !(target.size == target_.size) || !(choice == choice_)) {
    Prepare(target, choice);
    for (int y = 0; y < target.size.height; ++y) {
      std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, target.size.width,
                  0xFF000000u);
    }
    if (picture.width > 0) DrawArea(frame, target, picture);
    *last_ = frame;
    valid_ = true;
    return whole.width > 0 && whole.height > 0 ? std::vector<Rect>{whole} : std::vector<Rect>{};
  }
  // Bands of changed rows, each with the columns that changed in it; rows
  // one apart join, so a moving figure is one rectangle.
  struct Band {
    int y1, y2, x1, x2;
  };
  std::vector<Band> bands;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint32_t* now = frame.data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    const std::uint32_t* was = last_->data() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
    if (std::memcmp(now, was, kScreenWidth * sizeof(std::uint32_t)) == 0) continue;
    // The rows are known to differ, so both scans stop inside the row.
    int x1 = 0;
    while (now[x1] == was[x1]) ++x1;
    int x2 = kScreenWidth - 1;
    while (now[x2] == was[x2]) --x2;
    // Changed rows 10 and 12 join across the unchanged row 11; a change next at row 13 after row
    // 10 starts a new band.
    if (!bands.empty() && y <= bands.back().y2 + 2) {
      Band& band = bands.back();
      band.y2 = y;
      band.x1 = std::min(band.x1, x1);
      band.x2 = std::max(band.x2, x2);
    } else {
      bands.push_back(Band{y, y, x1, x2});
    }
  }
  std::vector<Rect> changed;
  for (const Band& band : bands) {
    // The box may reach past the target, so the area is cut to the visible picture before DrawArea
    // writes.
    const Rect area = Intersect(OutputOf(band.x1, band.x2, band.y1, band.y2), picture);
    if (area.width <= 0) continue;
    DrawArea(frame, target, area);
    changed.push_back(area);
  }
  *last_ = frame;
  return changed;
}

}  // namespace platform
