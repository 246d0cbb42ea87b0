#pragma once
// How a backend waits while the game polls the mouse: the same in a window
// and on the page, so both answer a press as quickly and rest as soon.
#include <chrono>

namespace platform::idle {

// Queries that never wait after a press or release: enough for the game to
// test a press against every button and object, and for an animation's look
// at the mouse between two of its pauses.
inline constexpr int kEagerQueries = 32;
// Once nothing has moved, paused or been drawn for this long, the backend
// sleeps until an event wakes it.
inline constexpr std::chrono::milliseconds kSettledAfter{250};

}  // namespace platform::idle
