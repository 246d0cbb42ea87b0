#pragma once
// A virtual X display of our own for the window tests: Xvfb on a display
// number it picks itself, stopped when this goes.
#include <sys/types.h>

#include <optional>
#include <string>

namespace window {

class XvfbServer {
 public:
  // Empty when Xvfb is missing or does not start; why says which.
  static std::optional<XvfbServer> Start(std::string& why);
  XvfbServer(XvfbServer&& other) noexcept;
  XvfbServer& operator=(XvfbServer&&) = delete;
  XvfbServer(const XvfbServer&) = delete;
  ~XvfbServer();

  const std::string& Display() const { return display_; }  // ":N"

 private:
  XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace window
