/*
 * Keeps copies of the screen, palette, arrow and highlight last taken, so Differs can compare the
 * small values before the whole screen, and Take can compose the frame from those copies alone.
 */
#include "backends/common/shown_picture.h"

namespace platform {

bool ShownPicture::Differs(const PictureState& now) const {
  return !valid_ || now.arrow != arrow_ || now.highlight != highlight_ || now.palette != palette_ ||
         now.screen != *screen_;
}

const Frame& ShownPicture::Take(const PictureState& now) {
  *screen_ = now.screen;
  palette_ = now.palette;
  arrow_ = now.arrow;
  highlight_ = now.highlight;
  valid_ = true;
  ConvertToFrame(*screen_, palette_, *frame_);
  // Under the arrow, which points at it.
  if (highlight_) DrawHighlight(*frame_, palette_, *highlight_);
  if (arrow_) DrawArrow(*frame_, arrow_->x, arrow_->y);
  return *frame_;
}

}  // namespace platform
