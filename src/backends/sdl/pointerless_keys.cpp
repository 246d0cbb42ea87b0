/*
 * Turns key presses, controller buttons and stick movement into highlight commands, or into
 * nothing where an input has none. The key and button lookups keep no state. StickSteps remembers
 * for each axis whether the stick is already out, so it has to see the movement back to the centre
 * as well as the push.
 */
#include "backends/sdl/pointerless_keys.h"

namespace platform::sdl {
namespace {

// Past half-way the stick counts as pushed; back under a quarter, as let go.
constexpr int kPushed = 16384;
constexpr int kLetGo = 8192;

}  // namespace

std::optional<Command> CommandOfKey(const SDL_Keysym& key, bool fullscreen) {
  switch (key.sym) {
    case SDLK_UP: return Command::Up;
    case SDLK_DOWN: return Command::Down;
    case SDLK_LEFT: return Command::Left;
    case SDLK_RIGHT: return Command::Right;
    case SDLK_TAB: return (key.mod & KMOD_SHIFT) != 0 ? Command::Previous : Command::Next;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // The platform hands the same key event to its fullscreen toggle, so a command here would
      // also choose something.
      if ((key.mod & KMOD_ALT) != 0) return std::nullopt;
      return Command::Choose;
    case SDLK_SPACE: return Command::Choose;
    case SDLK_BACKSPACE: return Command::End;
    case SDLK_ESCAPE:
      // Needs the state from before the key is acted on, as the platform leaves fullscreen only
      // after asking here.
      if (fullscreen) return std::nullopt;
      return Command::End;
    default: return std::nullopt;
  }
}

std::optional<Command> CommandOfControllerButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Command::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Command::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Command::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Command::Right;
    case SDL_CONTROLLER_BUTTON_A: return Command::Choose;
    case SDL_CONTROLLER_BUTTON_B: return Command::End;
    default: return std::nullopt;
  }
}

std::optional<Command> StickSteps::Moved(Uint8 axis, Sint16 value) {
  const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
  if (!horizontal && axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
  bool& out = horizontal ? outX_ : outY_;
  if (out) {
    // The gap between the two limits keeps a trembling stick from repeating: 20000 moves once,
    // 10000 and 20000 again do nothing, 8000 re-arms the axis, and the next 16384 moves again.
    if (value > -kLetGo && value < kLetGo) out = false;
    return std::nullopt;
  }
  if (value > -kPushed && value < kPushed) return std::nullopt;
  out = true;
  if (horizontal) return value < 0 ? Command::Left : Command::Right;
  return value < 0 ? Command::Up : Command::Down;
}

}  // namespace platform::sdl
