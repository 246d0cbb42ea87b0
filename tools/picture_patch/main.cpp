// The pictures as the page carries them: "chunky PICTURE OUT" writes a
// picture file in its chunky form, "patch ENGLISH TRANSLATED OUT" a
// language's file as the patch on the English one, both chunky.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "backends/common/picture_patch.h"

namespace {

// An empty file gives an empty vector; nullopt is kept for one that cannot be opened or read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Returns the exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& problem) {
  std::cerr << "gloam_picture_patch: " << problem << '\n';
  return 1;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only here; the stream must be tested
  // afterwards. A failed open also ends as false.
  out.close();
  return static_cast<bool>(out);
}

// The chunky form is turned back and compared with the input before anything is written, so a file
// that would lose data in the conversion leaves no output.
int Chunky(const std::string& planarPath, const std::string& outPath) {
  const auto planar = ReadFile(planarPath);
  if (!planar) return Fail("cannot read " + planarPath);
  const std::vector<std::uint8_t> chunky = platform::ToChunky(*planar);
  if (platform::ToPlanar(chunky) != *planar) return Fail(planarPath + " does not turn back");
  if (!WriteFile(outPath, chunky)) return Fail("cannot write " + outPath);
  return 0;
}

// Makes the patch that leads from the English chunky bytes to the translated ones, and applies it
// once as a trial before writing it.
int Patch(const std::string& englishPath, const std::string& translatedPath,
          const std::string& patchPath) {
  const auto english = ReadFile(englishPath);
  if (!english) return Fail("cannot read " + englishPath);
  const auto translated = ReadFile(translatedPath);
  if (!translated) return Fail("cannot read " + translatedPath);
  const std::vector<std::uint8_t> from = platform::ToChunky(*english);
  const std::vector<std::uint8_t> to = platform::ToChunky(*translated);
  const std::vector<std::uint8_t> patch = platform::MakePicturePatch(from, to);
  const platform::PatchedPicture back = platform::ApplyPicturePatch(from, patch);
  // The comparison is made with the planar file as read, so it covers the conversion as well as
  // the patch. If the patch applies but gives other bytes, problem is empty and the message ends
  // after the colon.
  if (!back.problem.empty() || platform::ToPlanar(back.bytes) != *translated) {
    return Fail(patchPath + " does not give " + translatedPath + " back: " + back.problem);
  }
  if (!WriteFile(patchPath, patch)) return Fail("cannot write " + patchPath);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The program's name is dropped, so the sizes below count the command word and its paths.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "chunky") return Chunky(args[1], args[2]);
  if (args.size() == 4 && args[0] == "patch") return Patch(args[1], args[2], args[3]);
  return Fail("usage: gloam_picture_patch chunky PICTURE OUT | patch ENGLISH TRANSLATED OUT");
}
