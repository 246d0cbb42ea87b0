#pragma once
// How the program ends: every ending, every fatal failure and a closed window
// throw ProgramExit, which RunToEnd catches, so that every buffer is released
// and the display is restored on the way out. The page is built without
// exception catching (its invokes and landing pads would be a third of its
// program): there EndProgram jumps straight back to RunToEnd instead, and
// the frames between are left as they are (what they own is not freed; the
// game's own state is reset before the next game).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct ProgramExit {
  int code;
};

// Text fit for one line of a report: control bytes (a newline, an escape),
// DEL, the C1 controls and bytes that are no UTF-8 come out as \xHH, and a
// backslash as \\, so a name the user gave can neither break the line nor
// pass for another.
std::string Printable(std::string_view text);

// Writes "gloambeast: <problem>" as one line to standard error, the problem
// made Printable: every warning and every failure the program reports there
// goes through it.
void Warn(std::string_view problem);

// The one way to end the program: warns of the problem (nothing when it is
// empty), then throws ProgramExit{code} (or, in the page, jumps back to the
// innermost RunToEnd with code). Outside any RunToEnd the page aborts.
[[noreturn]] void EndProgram(int code, std::string_view problem = {});

// Runs body and answers the code of the EndProgram that ended it, or 0 when
// body returned.
int RunToEnd(const std::function<void()>& body);

}  // namespace platform
