#pragma once
// What the window tests do to the game's window from outside, as a player
// and a window manager would: find it, look at it, move the pointer and
// press its buttons, and ask it to close (WM_DELETE_WINDOW, what every
// window manager's close button sends).
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace window {

using WindowId = unsigned long;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  bool Black() const { return r == 0 && g == 0 && b == 0; }
};

class XClient {
 public:
  static std::optional<XClient> Open(const std::string& display);
  XClient(XClient&&) noexcept;
  XClient& operator=(XClient&&) = delete;
  ~XClient();

  // The mapped window titled "Gloambeast" of that process, waiting for it.
  std::optional<WindowId> FindGameWindow(pid_t pid, std::chrono::milliseconds timeout);
  void AskToClose(WindowId window);
  // Destroys the window outright, as xdotool windowclose does.
  void Destroy(WindowId window);
  // The window's title now (empty once it is gone).
  std::string Title(WindowId window);
  // Its class (WM_CLASS), which a desktop matches to the menu entry.
  std::string ClassOf(WindowId window);
  // Its width and height.
  std::pair<int, int> Size(WindowId window);
  // Resizes it, as a player dragging its border would.
  void Resize(WindowId window, int width, int height);

  // The window's pixel at (x, y) in window coordinates.
  Rgb Pixel(WindowId window, int x, int y);
  // Whether anything but black shows in the window.
  bool ShowsAnything(WindowId window);
  // The centre of game pixel (x, y) in window coordinates, for the picture
  // letterboxed at 4:3 in the window.
  std::pair<int, int> GameToWindow(WindowId window, int x, int y);

  // Pointer, buttons and keys through XTest (false when XTest is missing).
  bool MoveTo(WindowId window, int x, int y);
  bool Button(int button, bool down);
  // Presses and releases a key (an X keysym name: "F12", "F11") through XTest
  // while the pointer is over the window, which has the focus then.
  bool Key(const std::string& keysym);

 private:
  struct Connection;
  explicit XClient(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> x_;
};

}  // namespace window
