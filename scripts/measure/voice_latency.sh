#!/usr/bin/env bash
# Time from an answer handed to the voice to its first audible sample handed
# to the sound device, whose buffer adds at most 16 ms (SDL's dummy driver
# stands in for the card). Goal: under 150 ms.
#   scripts/measure/voice_latency.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
tool="$build/voice_latency"
c++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Isrc -Itests/support $(pkg-config --cflags sdl2) \
  scripts/measure/voice_latency.cpp "$build/src/platform/sdl/libgloam_platform_sdl.a" \
  "$build/src/game/libgloam_game.a" "$build/src/platform/libgloam_platform.a" \
  -lflite_cmu_us_rms -lflite_usenglish -lflite_cmulex -lflite -lm $(pkg-config --libs sdl2) \
  -pthread -Wl,--wrap=SDL_QueueAudio -o "$tool"
SDL_AUDIODRIVER=dummy "$tool" tests/support/game_texts.txt
