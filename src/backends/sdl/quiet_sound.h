#pragma once
// The sound card library (ALSA) prints its own complaints to stderr when there is
// no sound card (eight lines for one failed open). The game says in one line
// of its own that it plays silent instead.
namespace platform::sdl {

// Replaces the sound card library's error printer with one that prints
// nothing; does nothing where that library is not installed. Call before
// opening the sound.
void SilenceSoundCardLibrary();

}  // namespace platform::sdl
