#pragma once
// What every fuzz target shares: a null platform to read pictures under, a
// data directory of this process's own, the failure report caught from
// standard output, and a plain reference reading of the bit planes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "exit_code.h"
#include "null_platform.h"

namespace fuzzing {

// Stops the run with a message on stderr; libFuzzer keeps the input.
[[noreturn]] void Broken(std::string_view what);
inline void Require(bool holds, std::string_view what) {
  if (!holds) Broken(what);
}

using gloamtest::NullPlatform;

// Installs a NullPlatform, enters graphics mode with the screen as draw
// target, points the readers at a data directory of this process and sends
// standard output to a capture file. Once per process; returns the platform.
NullPlatform& SetUpReaders();

// This process's own directory, removed at exit.
const std::filesystem::path& DataDirectory();
// Writes bytes as fileName there.
void WriteDataFile(std::string_view fileName, std::span<const std::uint8_t> bytes);

// Everything written to standard output since the last call, then forgotten.
std::string TakeStdout();

// A failure report must be exactly one line, "gloambeast: ... (error N)",
// naming the file, with N the exit code and one of the readers' numbers.
void CheckFailureReport(const std::string& output, std::string_view fileName, int code);

// A reader that comes back counts as the program would end after it, with
// 0: ExitCodeOf(call).value_or(0).
using gloamtest::ExitCodeOf;

// The palette index of pixel m (0-15) of the 16-pixel group at group[0..7].
inline std::uint8_t PlanarPixel(const std::uint8_t* group, unsigned m) {
  unsigned index = 0;
  for (unsigned plane = 0; plane < 4; ++plane) {
    const unsigned word = (unsigned{group[2 * plane]} << 8) | group[2 * plane + 1];
    index |= ((word >> (15 - m)) & 1u) << plane;
  }
  return static_cast<std::uint8_t>(index);
}

inline unsigned BigEndianWord(const std::uint8_t* bytes) {
  return (unsigned{bytes[0]} << 8) | bytes[1];
}

}  // namespace fuzzing
