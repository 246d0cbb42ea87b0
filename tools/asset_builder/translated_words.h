#pragma once
// The pictures of another language: the same art with the label words and
// the lettering of that language's .po file in their places.
#include <filesystem>

#include "manifest.h"

namespace art {

// Puts each label's and each text layer's translation (msgctxt "label" and
// "lettering") in place of its English; throws when one has none.
void TranslateWords(const std::filesystem::path& poFile, LabelTable& labels, Manifest& manifest);

}  // namespace art
