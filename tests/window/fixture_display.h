#pragma once
// A display of its own with the test pictures in Dir()/data: what the window
// tests that need no real picture start from.
#include <string>

#include "fixture_data.h"
#include "test_display.h"

namespace window {

template <typename Base = ::testing::Test>
class FixtureDisplay : public TestDisplay<Base> {
 protected:
  void SetUp() override {
    TestDisplay<Base>::SetUp();
    if (this->IsSkipped() || this->HasFatalFailure()) return;
    fixture::WriteFixtureData(this->Dir() / "data");
  }

  std::string Data() const { return (this->Dir() / "data").string(); }
};

}  // namespace window
