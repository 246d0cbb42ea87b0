/*
 * Drives SavePicture into failures and checks both of its reports: the returned title and one line
 * on standard error. Each case sets its variables through a fresh Environment, whose destructor
 * puts them back before the next case begins. The surface and palette stay blank because the cases
 * differ in their folders alone.
 */
#include "backends/desktop/saved_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace platform::sdl {
namespace {

// Sets the variables for the length of a test, then puts them back.
class Environment {
 public:
  void Set(const char* name, const std::optional<std::string>& value) {
    const char* was = std::getenv(name);
    // The old value is copied before the change, since setenv and unsetenv may invalidate the
    // pointer getenv gave.
    saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Environment() {
    // Undone last to first, so a name set twice ends at its oldest value.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first, it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// F12 that cannot save says why in one line, and the title says it was not saved.
TEST(SavePicture, AFailureSaysWhyInOneLine) {
  gloamtest::TempDir dir;
  struct Case {
    const char* what;
    std::optional<std::string> home, pictures;
    std::string says;
  };
  // A name of 300 characters exceeds the usual limit of 255.
  const std::vector<Case> cases = {
      {"no home", std::nullopt, std::nullopt, "(HOME is not set)"},
      {"a relative home", "ann", std::nullopt, "(HOME is not an absolute path: ann)"},
      {"a folder name too long", dir.Path().string(), (dir.Path() / std::string(300, 'p')).string(),
       ": File name too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Environment env;
    env.Set("HOME", c.home);
    env.Set("XDG_PICTURES_DIR", c.pictures);
    // Otherwise the configuration folder of whoever runs the test could supply a pictures folder.
    env.Set("XDG_CONFIG_HOME", std::nullopt);
    testing::internal::CaptureStderr();
    const std::string title = SavePicture(Surface{}, DacPalette{});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(title, "the picture could not be saved");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace platform::sdl
