/*
 * Checks that spoken prompts about mouse buttons are reworded for a touch screen, click and left
 * button becoming tap and right button a long press, while other uses of button, longer words such
 * as clicked and the empty string come back unchanged.
 */
#include "backends/common/touch_words.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct WordsCase {
  const char* spoken;
  const char* forTouch;
};

const WordsCase kCases[] = {
    {"click to begin.", "tap to begin."},
    {"press mouse button to end.", "tap to end."},
    {"do you really want to end left button, continue. right button, end.",
     "do you really want to end tap, continue. long press, end."},
    {"pick a button on the right,", "pick a button on the right,"},  // the verbs' own buttons
    {"clicked clicks", "clicked clicks"},                            // whole words only
    {"", ""},
};

TEST(TouchWords, SayTheMouseButtonsAsAFingerWorksThem) {
  for (const WordsCase& c : kCases) EXPECT_EQ(TouchWords(c.spoken), c.forTouch) << c.spoken;
}

}  // namespace
}  // namespace platform
