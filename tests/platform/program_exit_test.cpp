/*
 * Checks that text from outside cannot break up or imitate a report line. Printable turns control
 * bytes, backslashes and invalid UTF-8 into visible escapes and leaves valid letters as they are;
 * Warn is then shown to apply the same escapes to a whole message.
 */
#include "platform/program_exit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Whatever a name holds, a report stays one line and shows what was given.
TEST(Printable, EscapesWhatWouldBreakOrFakeALine) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  // Escapes are made byte by byte, with two hex digits each, so the two bytes of NEL give
  // \xc2\x85. The text with a NUL needs its explicit length of 4, or the string would end after
  // the first letter.
  const std::vector<Case> cases = {
      {"plain text", "/home/ann/run.replay", "/home/ann/run.replay"},
      {"a newline", "a\nb", "a\\x0ab"},
      {"a carriage return and a tab", "a\r\tb", "a\\x0d\\x09b"},
      {"a terminal escape", "\x1b[31mred", "\\x1b[31mred"},
      {"a NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"a backslash, so an escape cannot be faked", "a\\x0ab", "a\\\\x0ab"},
      {"UTF-8 letters stay", "H\xC3\xA4user \xE2\x82\xAC \xF0\x9F\x8C\x99",
       "H\xC3\xA4user \xE2\x82\xAC \xF0\x9F\x8C\x99"},
      {"a C1 control (NEL)", "a\xC2\x85z", "a\\xc2\\x85z"},
      {"a stray continuation byte", "a\x80z", "a\\x80z"},
      {"a sequence cut short", "a\xE2\x82", "a\\xe2\\x82"},
      {"an overlong slash", "\xC0\xAF", "\\xc0\\xaf"},
      {"a surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Printable(c.text), c.shown);
  }
}

TEST(Warn, IsOneLineWhateverTheProblemHolds) {
  testing::internal::CaptureStderr();
  // The line break inside the path must come out as \x0a, leaving the final one as the only real
  // one.
  Warn("cannot create recording /tmp/a\nb: No such file or directory");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "gloambeast: cannot create recording /tmp/a\\x0ab: No such file or directory\n");
}

}  // namespace
}  // namespace platform
