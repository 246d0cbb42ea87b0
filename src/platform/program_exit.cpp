/*
 * Makes text fit for one line of a report, writes such lines to standard error, and carries an
 * exit code from EndProgram up to RunToEnd. Printable walks its input one UTF-8 sequence at a
 * time, and Warn passes each problem through it. The ending is built in one of two ways: by an
 * exception, or by a longjmp to the buffer that the innermost RunToEnd has put in landing.
 */
#include "platform/program_exit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#if GLOAM_NO_EXCEPTION_CATCHING
#include <csetjmp>
#endif

namespace platform {
namespace {

// The length of the well-formed UTF-8 sequence at the start of text, 0 when
// there is none there (a stray continuation byte, an overlong form, a
// surrogate, past U+10FFFF, or a sequence cut short).
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Some leads narrow the range of the second byte: E0 80 80 would be an overlong form and ED A0
    // 80 the surrogate U+D800, so both give 0.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is tested first, so a sequence cut short is never read past its end.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void AppendEscaped(std::string& out, std::uint8_t byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8Length(text);
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // U+0080-U+009F, the C1 controls, are C2 80 - C2 9F.
    const bool control = (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
                         (length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[1]) < 0xA0);
    if (length == 0 || control) {
      // A malformed byte is escaped alone and the scan resumes at the next one: in E2 41 the first
      // byte comes out as \xe2 and the A is kept. A C1 control has both its bytes escaped.
      for (std::size_t i = 0; i < (length == 0 ? 1 : length); ++i) {
        AppendEscaped(out, static_cast<std::uint8_t>(text[i]));
      }
      text.remove_prefix(length == 0 ? 1 : length);
      continue;
    }
    // Doubled, so that a typed \x0a comes out as \\x0a and cannot be taken for an escaped newline.
    if (lead == '\\') out += '\\';
    out += text.substr(0, length);
    text.remove_prefix(length);
  }
  return out;
}

void Warn(std::string_view problem) {
  std::string line = "gloambeast: ";
  line += Printable(problem);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

#if GLOAM_NO_EXCEPTION_CATCHING

namespace {
std::jmp_buf* landing = nullptr;
int endCode = 0;
}  // namespace

void EndProgram(int code, std::string_view problem) {
  if (!problem.empty()) Warn(problem);
  if (landing == nullptr) std::abort();
  endCode = code;
  std::longjmp(*landing, 1);
}

int RunToEnd(const std::function<void()>& body) {
  std::jmp_buf here;
  std::jmp_buf* const outer = landing;
  landing = &here;
  // A jump from EndProgram arrives here with 1, so body is not run again and endCode keeps the
  // code stored before the jump.
  if (setjmp(here) == 0) {
    body();
    endCode = 0;
  }
  // outer is set before setjmp and not changed after it, so it still holds its value after a jump.
  // Restoring it lets a nested run end without losing the landing of the run around it.
  landing = outer;
  return endCode;
}

#else

void EndProgram(int code, std::string_view problem) {
  if (!problem.empty()) Warn(problem);
  throw ProgramExit{code};
}

int RunToEnd(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return 0;
}

#endif

}  // namespace platform
