/*
 * Finds, reads and drives another program's window over an Xlib connection. Open makes the
 * connection, FindGameWindow walks the window tree for a match, and the id it returns goes into
 * the other calls. Reads fetch an image from the server and split its pixels by the image's
 * channel masks. GameToWindow gives the coordinates that MoveTo and Pixel take. Requests that
 * change something end in XSync, so the server has handled them on return.
 */
#include "x_client.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef GLOAM_HAVE_XTEST
#include <X11/extensions/XTest.h>
#endif

#include <thread>
#include <vector>

namespace window {

struct XClient::Connection {
  struct CloseDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
  };
  std::unique_ptr<Display, CloseDisplay> display;
  Display* get() const { return display.get(); }
};

namespace {

struct DestroyImage {
  void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, DestroyImage>;

struct FreeX {
  void operator()(void* p) const { XFree(p); }
};

std::string TitleOf(Display* d, Window w) {
  char* raw = nullptr;
  if (XFetchName(d, w, &raw) == 0 || raw == nullptr) return {};
  const std::unique_ptr<char, FreeX> name(raw);
  return name.get();
}

bool TitledGloambeast(Display* d, Window w) { return TitleOf(d, w) == "Gloambeast"; }

bool BelongsTo(Display* d, Window w, pid_t pid) {
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
  if (pidAtom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* raw = nullptr;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &raw) != Success ||
      raw == nullptr)
    return false;
  const std::unique_ptr<unsigned char, FreeX> value(raw);
  // Xlib hands back format 32 items as unsigned longs, eight bytes on 64-bit Linux, so the value
  // is read at that width. The count is tested first because an empty property has no item to
  // read.
  return count == 1 && format == 32 &&
         static_cast<pid_t>(*reinterpret_cast<unsigned long*>(raw)) == pid;
}

bool Viewable(Display* d, Window w) {
  XWindowAttributes attributes{};
  // IsViewable also needs the ancestors mapped, so a window inside a frame still hidden does not
  // count yet.
  return XGetWindowAttributes(d, w, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Depth first, since a window manager may put the game's window inside a frame of its own. A
// window that has gone gives nothing, and the search goes on with its siblings.
std::optional<Window> Search(Display* d, Window w, pid_t pid) {
  if (TitledGloambeast(d, w) && BelongsTo(d, w, pid) && Viewable(d, w)) return w;
  Window root = 0, parent = 0, *raw = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, w, &root, &parent, &raw, &count) == 0 || raw == nullptr) return std::nullopt;
  const std::unique_ptr<Window, FreeX> children(raw);
  for (unsigned int i = 0; i < count; ++i)
    if (auto found = Search(d, raw[i], pid)) return found;
  return std::nullopt;
}

Rgb Decode(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  auto channel = [pixel](unsigned long mask) {
    // The shift counts the zero bits below the mask: 0xFF0000 gives 16, so pixel 0x123456 yields
    // 0x12. Channels are taken to be eight bits wide.
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) mask >>= 1, ++shift;
    return static_cast<std::uint8_t>((pixel >> shift) & 0xFFu);
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

// Windows come and go while we look at them (SDL makes and drops helper
// windows): a request about one that has just gone is simply answered empty.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::optional<XClient> XClient::Open(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return std::nullopt;
  // Xlib's default handler would end the program on an error such as BadWindow. The setting holds
  // for the whole process, not just this connection.
  XSetErrorHandler(IgnoreErrors);
  auto connection = std::make_unique<Connection>();
  connection->display.reset(d);
  return XClient(std::move(connection));
}

XClient::XClient(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}
// Defaulted here because unique_ptr needs the complete Connection to delete it. A moved-from
// client has no connection left to use.
XClient::XClient(XClient&&) noexcept = default;
XClient::~XClient() = default;

std::optional<WindowId> XClient::FindGameWindow(pid_t pid, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Display* d = x_->get();
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto found = Search(d, DefaultRootWindow(d), pid)) return *found;
    // The short pause keeps the wait from adding much to start-up times measured through this
    // call.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return std::nullopt;
}

void XClient::AskToClose(WindowId window) {
  Display* d = x_->get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window. XSync waits for
  // the server, not for that client, so the window may still exist on return.
  XSendEvent(d, window, False, NoEventMask, &event);
  XSync(d, False);
}

void XClient::Destroy(WindowId window) {
  XDestroyWindow(x_->get(), window);
  XSync(x_->get(), False);
}

std::string XClient::Title(WindowId window) { return TitleOf(x_->get(), window); }

std::string XClient::ClassOf(WindowId window) {
  XClassHint hint{};
  if (XGetClassHint(x_->get(), window, &hint) == 0) return {};
  std::string name = hint.res_class != nullptr ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  return name;
}

void XClient::Resize(WindowId window, int width, int height) {
  XResizeWindow(x_->get(), window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(x_->get(), False);
}

std::pair<int, int> XClient::Size(WindowId window) {
  XWindowAttributes a{};
  XGetWindowAttributes(x_->get(), window, &a);
  return {a.width, a.height};
}

Rgb XClient::Pixel(WindowId window, int x, int y) {
  const Image image(XGetImage(x_->get(), window, x, y, 1, 1, AllPlanes, ZPixmap));
  // A failed read comes back as black, which a caller cannot tell from a black pixel.
  return image ? Decode(image.get(), 0, 0) : Rgb{};
}

bool XClient::ShowsAnything(WindowId window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x_->get(), window, &attributes) == 0) return false;
  const Image image(XGetImage(x_->get(), window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
  if (!image) return false;
  // One pixel in four is sampled; a lit patch two pixels wide and high still covers a sample.
  for (int y = 0; y < attributes.height; y += 2)
    for (int x = 0; x < attributes.width; x += 2)
      if (!Decode(image.get(), x, y).Black()) return true;
  return false;
}

std::pair<int, int> XClient::GameToWindow(WindowId window, int x, int y) {
  XWindowAttributes a{};
  XGetWindowAttributes(x_->get(), window, &a);
  // The largest 4:3 rectangle, centred.
  const int width = a.width * 3 > a.height * 4 ? a.height * 4 / 3 : a.width;
  const int height = width * 3 / 4;
  const int left = (a.width - width) / 2, top = (a.height - height) / 2;
  // Doubling and adding one aims at the middle of a game pixel in a 320 x 200 picture. In a 640 x
  // 480 window, (160, 100) becomes 321 * 640 / 640 = 321 and 201 * 480 / 400 = 241, rounded down.
  return {left + (2 * x + 1) * width / 640, top + (2 * y + 1) * height / 400};
}

#ifdef GLOAM_HAVE_XTEST
bool XClient::MoveTo(WindowId window, int x, int y) {
  XWarpPointer(x_->get(), None, window, 0, 0, 0, 0, x, y);
  XSync(x_->get(), False);
  return true;
}

bool XClient::Button(int button, bool down) {
  // The event acts wherever the pointer is, so MoveTo has to come first. Press and release are
  // separate calls so that a caller can hold the button down.
  XTestFakeButtonEvent(x_->get(), static_cast<unsigned>(button), down ? True : False, CurrentTime);
  XSync(x_->get(), False);
  return true;
}
bool XClient::Key(const std::string& keysym) {
  Display* d = x_->get();
  const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(keysym.c_str()));
  // Zero means that the name is unknown or that no key on this keyboard gives it.
  if (code == 0) return false;
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XSync(d, False);
  return true;
}
#else
bool XClient::MoveTo(WindowId, int, int) { return false; }
bool XClient::Button(int, bool) { return false; }
bool XClient::Key(const std::string&) { return false; }
#endif

}  // namespace window
