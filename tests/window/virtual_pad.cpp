// A game controller for the window's tests, loaded into the game with
// LD_PRELOAD: once the game has started SDL's controller support, it plugs
// in one of SDL's virtual joysticks, typed as a game controller, so SDL's
// own controller events come from it as from a real pad. The test drives
// it by appending lines to the file GLOAM_VIRTUAL_PAD names:
//   BUTTON 0|1    an SDL_GameControllerButton pressed (1) or let go (0)
// and the pad writes "plugged" into GLOAM_VIRTUAL_PAD.ready once the game
// has it.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

void Drive(std::string commands) {
  while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) std::this_thread::sleep_for(5ms);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "gloambeast test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* pad = index < 0 ? nullptr : SDL_JoystickOpen(index);
  if (pad == nullptr) {
    std::ofstream(commands + ".ready") << SDL_GetError();
    return;
  }
  // Ready once the game has opened it as a controller: a button before that
  // would be no controller's.
  const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
  while (SDL_GameControllerFromInstanceID(id) == nullptr) std::this_thread::sleep_for(5ms);
  std::ofstream(commands + ".ready") << "plugged\n";
  std::streamoff done = 0;
  for (;;) {
    std::ifstream in(commands);
    in.seekg(done);
    for (std::string line; std::getline(in, line) && in.good();) {
      done = in.tellg();
      std::istringstream fields(line);
      int button = 0, pressed = 0;
      if (fields >> button >> pressed) {
        SDL_JoystickSetVirtualButton(pad, button, pressed != 0 ? SDL_PRESSED : SDL_RELEASED);
      }
    }
    std::this_thread::sleep_for(5ms);
  }
}

// Runs as the game loads, before its main.
[[gnu::constructor]] void PlugIn() {
  const char* commands = std::getenv("GLOAM_VIRTUAL_PAD");
  if (commands == nullptr) return;
  std::thread(Drive, std::string(commands)).detach();
}

}  // namespace
