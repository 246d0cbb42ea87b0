#pragma once
// The game controllers plugged in, opened as they come and closed as they
// go. Without SDL's controller support the window plays on without them.
#include <SDL.h>

#include <map>
#include <memory>

namespace platform::sdl {

class GameControllers {
 public:
  GameControllers();
  ~GameControllers();
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;

  // A controller added or removed: opens or closes it.
  void Handle(const SDL_Event& event);

 private:
  struct Close {
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
  };
  bool started_ = false;
  std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, Close>> open_;
};

}  // namespace platform::sdl
