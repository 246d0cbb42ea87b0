#pragma once
// The words of the labels and of the screens' lettering, as the pictures
// show them. Generated at build time from assets/labels.txt and
// assets/art.txt, the files the asset builder draws them from.
#include <span>
#include <string_view>

namespace game {

// One row of a hotspot list (rows 1-4), or a label that is not part of a
// room (list "coin", "finale").
struct LabelText {
  std::string_view list;
  int row;
  std::string_view text;
};

// One line of lettering on a full-screen picture, in the order art.txt
// lists its layers.
struct ScreenText {
  std::string_view picture;
  std::string_view text;
};

std::span<const LabelText> LabelTexts();
std::span<const ScreenText> ScreenTexts();

}  // namespace game
