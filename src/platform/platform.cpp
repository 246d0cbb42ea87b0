/*
 * Keeps the one backend of the run in a file-local pointer and forwards the game's free functions
 * to it. Each forwarder goes through Current, which reads the pointer afresh on every call, so
 * Install must come before the first of them. With nothing installed, Current warns and aborts, so
 * no call goes through a null pointer.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/program_exit.h"

namespace platform {
namespace {

std::unique_ptr<Platform> installed;

Platform& Current() {
  if (!installed) {
    Warn("no platform installed");
    std::abort();
  }
  return *installed;
}

}  // namespace

// Takes ownership. A backend installed earlier is destroyed here, so references into it must not
// outlive this call.
void Install(std::unique_ptr<Platform> backend) { installed = std::move(backend); }
void Uninstall() { installed.reset(); }

void MouseShowCursor() { Current().MouseShowCursor(); }
void MouseHideCursor() { Current().MouseHideCursor(); }
std::uint16_t MouseX() { return Current().MouseX(); }
std::uint16_t MouseY() { return Current().MouseY(); }
std::uint16_t MouseButtons() { return Current().MouseButtons(); }
void Pause(std::uint16_t ticks) { Current().Pause(ticks); }
void Click() { Current().Click(); }
void EnterGraphicsMode() { Current().EnterGraphicsMode(); }
void LeaveGraphicsMode() { Current().LeaveGraphicsMode(); }
Surface& Screen() { return Current().Screen(); }
void UploadDacPalette(const DacPalette& palette) { Current().UploadDacPalette(palette); }
void MessagesShown() { Current().MessagesShown(); }
void QuitBegins() { Current().QuitBegins(); }
void Say(const Utterance& utterance) { Current().Say(utterance); }
void SetToggleWords(const ToggleWords& words) { Current().SetToggleWords(words); }
void Offer(std::span<const Target> targets) { Current().Offer(targets); }

}  // namespace platform
