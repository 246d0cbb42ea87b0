// gloam_picture_patch ENGLISH TRANSLATED PATCH: a language's picture file
// as its difference from the English one, for the page.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "backends/common/picture_patch.h"

namespace {

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

int Fail(const std::string& problem) {
  std::cerr << "gloam_picture_patch: " << problem << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: gloam_picture_patch ENGLISH TRANSLATED PATCH");
  const std::string englishPath = argv[1];
  const std::string translatedPath = argv[2];
  const std::string patchPath = argv[3];
  const auto english = ReadFile(englishPath);
  if (!english) return Fail("cannot read " + englishPath);
  const auto translated = ReadFile(translatedPath);
  if (!translated) return Fail("cannot read " + translatedPath);
  const std::vector<std::uint8_t> patch = platform::MakePicturePatch(*english, *translated);
  const platform::PatchedPicture back = platform::ApplyPicturePatch(*english, patch);
  if (!back.problem.empty() || back.bytes != *translated) {
    return Fail(patchPath + " does not give " + translatedPath + " back: " + back.problem);
  }
  std::ofstream out(patchPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(patch.data()),
            static_cast<std::streamsize>(patch.size()));
  out.close();
  if (!out) return Fail("cannot write " + patchPath);
  return 0;
}
