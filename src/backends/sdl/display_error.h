#pragma once
// A window that cannot be opened or drawn into: the reason as SDL gives it.
#include <stdexcept>

namespace platform::sdl {

class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The error SDL reported last, as a DisplayError.
[[noreturn]] void ThrowSdlError();

}  // namespace platform::sdl
