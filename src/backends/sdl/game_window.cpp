/*
 * Opens the window and settles, once, which of two paths shows the frames: SDL's renderer with
 * textures, or the window's own surface, scaled on the processor. The constructor makes that
 * choice, and Present, OutputPixels and RecreateTextures follow it through drawsItself_. Both
 * paths take the picture's place from PictureRect, and so do the mouse, touch and pointer methods,
 * so what is clicked agrees with what is drawn. The renderer path redraws everything each frame;
 * the surface path sends only the rectangles that scaled_ reports as changed.
 */
#include "backends/sdl/game_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "backends/sdl/display_error.h"
#include "backends/sdl/window_icon.h"
#include "platform/program_exit.h"

namespace platform::sdl {
namespace {

// The first display's area without taskbars and the like. On failure it is empty, and the
// constructor reads the zero width as unknown and lets SDL centre the window.
Rect UsableDesktop() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) return Rect{};
  return Rect{area.x, area.y, area.w, area.h};
}

// Null when the texture cannot be made, which every caller must check.
TextureHandle MakeTexture(SDL_Renderer* renderer, int access, int width, int height,
                          SDL_ScaleMode mode) {
  TextureHandle texture{
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height)};
  if (texture) SDL_SetTextureScaleMode(texture.get(), mode);
  return texture;
}

// Mesa's rasterizers on the processor, behind an OpenGL renderer.
bool RendersInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer that tells nothing about itself counts as hardware.
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  // Six characters match "opengl" as well as "opengles2". glGetString needs a current context, so
  // without one the question stays open and the answer is no.
  if (std::strncmp(info.name, "opengl", 6) != 0 || SDL_GL_GetCurrentContext() == nullptr) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned int);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how GL hands out entry points
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (name == nullptr) return false;
  // Searched for anywhere in the string, since Mesa puts details such as the LLVM version after
  // the name.
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (std::strstr(name, software) != nullptr) return true;
  }
  return false;
}

// Compares only the colour masks, so a format with alpha in its top byte passes too.
// SDL_PIXELFORMAT_RGB888, used for converted_, has this same layout.
bool IsXrgb(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u &&
         format.Bmask == 0xFFu;
}

}  // namespace

GameWindow::GameWindow(const WindowStart& start)
    : squarePixels_(start.squarePixels),
      integerScaling_(start.integerScaling),
      presentInterval_(sdl::PresentInterval(0)) {
  // The click that brings the window to the front is a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const Rect usable = UsableDesktop();
  const Size usableSize{usable.width, usable.height};
  const WindowChoice choice = InitialWindowSize(start, usableSize);
  if (choice.clamped) {
    Warn("--scale " + std::to_string(start.scale) + " is larger than the desktop's " +
         std::to_string(usable.width) + " x " + std::to_string(usable.height) +
         "; the window opens at " + std::to_string(choice.size.width) + " x " +
         std::to_string(choice.size.height));
  }
  const Rect at = usable.width > 0 ? PlaceWindow(usable, choice.size)
                                   : Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                          static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                          choice.size.width, choice.size.height};
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (start.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(SDL_CreateWindow(kWindowTitle, at.x, at.y, at.width, at.height, flags));
  if (!window_) ThrowSdlError();
  SetWindowIcon(window_.get());
  // No vsync: presenting must never hold the game up.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_ || RendersInSoftware(renderer_.get())) {
    // SDL does not let a window's surface be used while a renderer holds the window, so the
    // renderer goes first.
    renderer_.reset();
    // The system's own window pixels, not SDL's stand-in that draws them
    // through a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    drawsItself_ = SDL_GetWindowSurface(window_.get()) != nullptr;
    if (!drawsItself_) {
      // The last resort when the window gives no surface: SDL's own software renderer, used
      // through the same texture path as an accelerated one.
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
  }
  if (!renderer_ && !drawsItself_) ThrowSdlError();
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    canTarget_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    // The largest whole multiple of the picture that fits in one texture: a limit of 2048 x 2048
    // gives min(2048 / 320, 2048 / 200) = min(6, 10) = 6. A limit of 0 means none was reported,
    // and 8 stands in for it.
    const int limit =
        std::min(info.max_texture_width > 0 ? info.max_texture_width / kScreenWidth : 8,
                 info.max_texture_height > 0 ? info.max_texture_height / kScreenHeight : 8);
    maxFactor_ = std::max(limit, 1);
  }
  if (!RecreateTextures()) ThrowSdlError();
  UpdatePresentInterval();
}

// The pointer's visibility belongs to SDL as a whole, not to this window, so it would stay hidden
// after it. The members then go in reverse order: textures before the renderer, the renderer
// before the window.
GameWindow::~GameWindow() { SDL_ShowCursor(SDL_ENABLE); }

void GameWindow::Show() { SDL_ShowWindow(window_.get()); }

bool GameWindow::Fullscreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::LeaveFullscreen() {
  if (Fullscreen()) SDL_SetWindowFullscreen(window_.get(), 0);
}

std::optional<Size> GameWindow::WindowedSize() const {
  if (Fullscreen()) return std::nullopt;
  return WindowPoints();
}

void GameWindow::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

bool GameWindow::RecreateTextures() {
  // Without a renderer there are no textures to lose.
  if (drawsItself_) return true;
  target_.reset();
  // A factor of 0 makes the next EnsureTarget build the target anew.
  targetFactor_ = 0;
  picture_ = MakeTexture(renderer_.get(), SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight,
                         SDL_ScaleModeNearest);
  return picture_ != nullptr;
}

void GameWindow::UpdatePresentInterval() {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  // An unknown display or rate becomes 0, the same value the constructor starts from.
  const int hz =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  presentInterval_ = sdl::PresentInterval(hz);
}

Size GameWindow::WindowPoints() const {
  Size size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

Size GameWindow::OutputPixels() const {
  Size size;
  if (drawsItself_) {
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
    return size;
  }
  if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) return Size{};
  return size;
}

void GameWindow::EnsureTarget(int factor) {
  // Runs at every frame but makes a texture only when the factor changes. After a failure
  // targetFactor_ is 0, so the next frame tries again.
  if (!canTarget_ || factor == targetFactor_) return;
  target_ = MakeTexture(renderer_.get(), SDL_TEXTUREACCESS_TARGET, kScreenWidth * factor,
                        kScreenHeight * factor, SDL_ScaleModeLinear);
  targetFactor_ = target_ ? factor : 0;
}

Rect GameWindow::PictureRect(Size output) const {
  return integerScaling_ ? IntegerScaledRect(output, squarePixels_)
                         : LetterboxRect(output, squarePixels_);
}

void GameWindow::Present(const Frame& frame) {
  if (drawsItself_) {
    PresentThroughSurface(frame);
  } else {
    PresentThroughRenderer(frame);
  }
}

void GameWindow::PresentThroughSurface(const Frame& frame) {
  // Asked for at every frame, because a resize makes the old surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  const Size size{surface->w, surface->h};
  const Rect box = PictureRect(size);
  if (box.width <= 0 || box.height <= 0) return;
  constexpr int kAnyFactor = 64;
  // No texture limits the factor here, unlike maxFactor_ on the renderer path.
  const ScaleChoice choice{box, integerScaling_ ? 1 : PrescaleFactor(box, kAnyFactor),
                           !integerScaling_};
  const bool direct = IsXrgb(*surface->format);
  if (!direct && (!converted_ || converted_->w != size.width || converted_->h != size.height)) {
    // Draw works in 32-bit XRGB, so another format needs a buffer between. A new buffer holds none
    // of the earlier picture, hence the Forget after it: the whole picture must be drawn again.
    converted_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888));
    scaled_.Forget();
    if (!converted_) return;
  }
  SDL_Surface* drawn = direct ? surface : converted_.get();
  if (SDL_MUSTLOCK(drawn) && SDL_LockSurface(drawn) != 0) return;
  // SDL gives the pitch in bytes and the target wants pixels: 2560 bytes are 640 pixels. Rows may
  // be padded, so the width cannot replace it.
  const PixelTarget target{static_cast<std::uint32_t*>(drawn->pixels), drawn->pitch / 4, size};
  const std::vector<Rect> changed = scaled_.Draw(frame, target, choice);
  if (SDL_MUSTLOCK(drawn)) SDL_UnlockSurface(drawn);
  if (changed.empty()) return;
  std::vector<SDL_Rect> rects;
  rects.reserve(changed.size());
  for (const Rect& r : changed) {
    rects.push_back(SDL_Rect{r.x, r.y, r.width, r.height});
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument; the copy
    // keeps the list intact for the update below.
    SDL_Rect into = rects.back();
    if (!direct) SDL_BlitSurface(drawn, &rects.back(), surface, &into);
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void GameWindow::PresentThroughRenderer(const Frame& frame) {
  const Rect box = PictureRect(OutputPixels());
  if (!picture_ || box.width <= 0 || box.height <= 0) return;
  // One row is 320 x 4 = 1280 bytes.
  SDL_UpdateTexture(picture_.get(), nullptr, frame.data(), kScreenWidth * 4);
  SDL_Texture* shown = picture_.get();
  // At whole scales nearest neighbour alone is sharp; else a sharp whole
  // multiple first, then the smooth rest.
  if (!integerScaling_) EnsureTarget(PrescaleFactor(box, maxFactor_));
  // If the target is missing or cannot be selected, the picture itself goes to the window, scaled
  // by nearest neighbour alone.
  if (!integerScaling_ && target_ && SDL_SetRenderTarget(renderer_.get(), target_.get()) == 0) {
    SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    // Back to the window before the clear below, which would otherwise wipe the target.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    shown = target_.get();
  }
  const SDL_Rect dest{box.x, box.y, box.width, box.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  // Paints the bars black; after a present, the back buffer's old contents cannot be relied on.
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), shown, nullptr, &dest);
  SDL_RenderPresent(renderer_.get());
}

GamePoint GameWindow::ToGame(int mouseX, int mouseY) const {
  const Size output = OutputPixels();
  // The mouse comes in window points but the picture's place is in pixels, and on a high-density
  // display these differ: 640 points may be 1280 pixels. Both sizes are therefore passed.
  return MapMouseToGame(WindowPoints(), output, PictureRect(output), mouseX, mouseY);
}

GamePoint GameWindow::TouchToGame(float x, float y) const {
  const Size points = WindowPoints();
  // A share of the width becomes points first: 0.5 of 640 is 320, which then goes the mouse's way.
  return ToGame(static_cast<int>(x * static_cast<float>(points.width)),
                static_cast<int>(y * static_cast<float>(points.height)));
}

void GameWindow::UpdateSystemPointer(int mouseX, int mouseY) {
  const Size output = OutputPixels();
  const bool over = OverPicture(WindowPoints(), output, PictureRect(output), mouseX, mouseY);
  const int wanted = over ? SDL_DISABLE : SDL_ENABLE;
  // Spares SDL a call at every mouse move. The initial -1 equals neither state, so the first call
  // gets through.
  if (wanted == systemPointer_) return;
  SDL_ShowCursor(wanted);
  systemPointer_ = wanted;
}

}  // namespace platform::sdl
