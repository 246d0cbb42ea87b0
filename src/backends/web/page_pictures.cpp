#include "backends/web/page_pictures.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/common/picture_patch.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform::web {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return bytes;
}

bool Exists(const std::string& path) { return File(std::fopen(path.c_str(), "rb")) != nullptr; }

void WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const File out(std::fopen(path.c_str(), "wb"));
  if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) {
    EndProgram(kExitInternalError, "cannot write " + path);
  }
}

}  // namespace

void UnpackPagePictures(std::string_view folder, std::string_view code,
                        std::span<const std::string_view> files) {
  const std::string base(folder);
  const std::string own = base + "/" + std::string(code) + "/";
  for (const std::string_view name : files) {
    const std::string english = base + "/" + std::string(name);
    auto chunky = ReadWhole(english + ".chunky");
    if (chunky && !Exists(english)) WriteWhole(english, ToPlanar(*chunky));
    const std::string translated = own + std::string(name);
    const std::string patchPath = translated + ".patch";
    if (Exists(translated)) continue;
    const auto patch = ReadWhole(patchPath);
    if (!patch) continue;
    if (!chunky) {
      const auto planar = ReadWhole(english);
      if (!planar) EndProgram(kExitInternalError, "cannot read " + english);
      chunky = ToChunky(*planar);
    }
    const PatchedPicture picture = ApplyPicturePatch(*chunky, *patch);
    if (!picture.problem.empty())
      EndProgram(kExitInternalError, patchPath + ": " + picture.problem);
    WriteWhole(translated, ToPlanar(picture.bytes));
  }
}

}  // namespace platform::web
