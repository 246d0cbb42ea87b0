#include "backends/sdl/quiet_sound.h"

#include <dlfcn.h>

namespace platform::sdl {
namespace {

// The library's error printer: file, line, function, error, format, ...
using ErrorPrinter = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorPrinter = int (*)(ErrorPrinter);

void PrintNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceSoundCardLibrary() {
  // The same library SDL loads for its ALSA driver; loading it here only
  // raises its count, and it stays loaded, with our printer, to the end.
  void* library = dlopen("libasound.so.2", RTLD_LAZY);
  if (library == nullptr) return;
  const auto set = reinterpret_cast<SetErrorPrinter>(dlsym(library, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&PrintNothing);
}

}  // namespace platform::sdl
