/*
 * Keeps a handle open for each connected controller, driven by the device events passed to Handle;
 * without the subsystem every event is ignored.
 */
#include "backends/sdl/game_controllers.h"

namespace platform::sdl {

GameControllers::GameControllers() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GameControllers::~GameControllers() {
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::Handle(const SDL_Event& event) {
  if (!started_) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // Controllers already plugged in are announced as added at the start.
    SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
    if (controller == nullptr) return;
    // An added event carries a device index but a removed one an instance id, so the map is keyed
    // by the latter.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    open_[id].reset(controller);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    open_.erase(event.cdevice.which);
  }
}

}  // namespace platform::sdl
