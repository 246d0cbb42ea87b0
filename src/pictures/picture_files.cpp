/*
 * Reads whole picture files into one static buffer and decodes from there, either the pixels into
 * the draw target or the palette into the DAC. Each load reads its file afresh and overwrites the
 * buffer, which LoadSheet also borrows through PixelArea, so its contents last only until the next
 * load.
 */
#include "pictures/picture_files.h"

#include <string>

#include "gfx/surface.h"
#include "pictures/bitplanes.h"
#include "pictures/data_file.h"
#include "pictures/palette.h"
#include "pictures/picture_file_buffer.h"

namespace pictures {
namespace {

std::array<std::uint8_t, kPictureFileBytes> pictureFileBuffer;
std::string pictureLanguage;

// Open, read one 32034-byte record, close; each step checked as it returns.
void ReadPictureFile(std::string_view fileName) {
  DataFile file(fileName);
  file.Read(pictureFileBuffer);
  file.Close();
}

}  // namespace

std::array<std::uint8_t, kPictureFileBytes>& PictureFileBuffer() { return pictureFileBuffer; }

void SetPictureLanguage(std::string_view code) { pictureLanguage = code; }

std::string_view PictureLanguage() { return pictureLanguage; }

void LoadPicture(std::string_view fileName) {
  ReadPictureFile(fileName);
  gfx::Surface* target = gfx::CurrentDrawTarget();
  // The file has been read by now, so a missing or short one ends the program even without a draw
  // target.
  if (target == nullptr) return;
  DecodeBitplanes(PixelArea(), *target);
}

void LoadPicturePalette(std::string_view fileName) {
  ReadPictureFile(fileName);
  platform::DacPalette palette{};  // entries 16-255 black
  ConvertStPalette(std::span(pictureFileBuffer).subspan<kPaletteOffset, 32>(),
                   std::span(palette).first<48>());
  UploadDacPalette(palette);
}

}  // namespace pictures
