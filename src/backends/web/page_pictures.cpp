/*
 * Fills a data source in memory with planar pictures, in one pass over the embedded ones. English
 * pictures go in under the empty code; the chosen language's patches are applied to the English
 * picture of the same name and go in under that language's code. Other languages are skipped.
 */
#include "backends/web/page_pictures.h"

#include <memory>
#include <string>

#include "backends/common/data_in_memory.h"
#include "backends/common/picture_patch.h"
#include "backends/web/page_picture_data.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform::web {
namespace {

std::span<const std::uint8_t> EnglishChunky(std::string_view name) {
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    if (picture.language.empty() && picture.name == name) return picture.bytes;
  }
  EndProgram(kExitInternalError, "no English picture " + std::string(name));
}

}  // namespace

void UsePagePictures(std::string_view code) {
  auto files = std::make_unique<DataInMemory>();
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    if (picture.language.empty()) {
      files->Add("", picture.name, ToPlanar(picture.bytes));
    } else if (picture.language == code) {
      // The patch is made against the chunky form, so ToPlanar has to come after it.
      const PatchedPicture whole = ApplyPicturePatch(EnglishChunky(picture.name), picture.bytes);
      if (!whole.problem.empty()) {
        EndProgram(kExitInternalError, std::string(code) + "/" + std::string(picture.name) +
                                           ".patch: " + whole.problem);
      }
      files->Add(code, picture.name, ToPlanar(whole.bytes));
    }
  }
  // Installed last, so a patch that fails ends the program before a half-filled source is in use.
  InstallDataSource(std::move(files));
}

}  // namespace platform::web
