#pragma once
// A room's rules as one table: rows of verb, first object, second object,
// condition and effects, tried from the top; the first row that matches runs
// its effects and the rest are skipped.
#include <cstdint>
#include <span>

#include "game/game_state.h"

namespace game {

// The objects a column accepts.
class Objects {
 public:
  constexpr Objects(ObjectId object) : bits_(Bit(object)) {}  // NOLINT: a column of one object
  static constexpr Objects Any() { return Objects(0xFFFF); }
  constexpr bool Holds(ObjectId object) const { return (bits_ & Bit(object)) != 0; }
  friend constexpr Objects operator|(Objects a, Objects b) { return Objects(a.bits_ | b.bits_); }

 private:
  constexpr explicit Objects(unsigned bits) : bits_(static_cast<std::uint16_t>(bits)) {}
  static constexpr unsigned Bit(ObjectId object) { return 1u << static_cast<unsigned>(object); }
  std::uint16_t bits_;
};

constexpr Objects operator|(ObjectId a, ObjectId b) { return Objects(a) | Objects(b); }

inline constexpr Objects kAnyObject = Objects::Any();

using Condition = bool (*)();
using Effects = void (*)();

// The condition column's dash.
inline constexpr Condition kAlways = nullptr;

struct TurnRow {
  Verb verb;
  Objects first;
  Objects second;
  Condition when;
  Effects effects;
};

// Runs the first row that matches the command in gameState; none may match.
void RunFirstMatch(std::span<const TurnRow> rows);

}  // namespace game
