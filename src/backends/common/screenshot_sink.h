#pragma once
// Where a backend's screenshots go, in the order taken: PNG files
// (ScreenshotWriter), or the page a browser run reports to.
#include "platform/screen.h"

namespace platform {

class ScreenshotSink {
 public:
  virtual ~ScreenshotSink() = default;
  virtual void Take(const Surface& screen, const DacPalette& palette) = 0;
  virtual int Taken() const = 0;
};

}  // namespace platform
