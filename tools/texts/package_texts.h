#pragma once
// The menu entry and the metainfo: their English texts for the template,
// and the files again with each language's translated fields beside them
// (Comment[de]=..., <summary xml:lang="de">), as the desktop reads them.
#include <string>
#include <vector>

#include "table.h"
#include "texts.h"

namespace texts {

// Each Name, GenericName and Comment -> its value, context "desktop".
std::vector<SourceText> TextsOfDesktop(const std::string& file, const std::string& entry);

// The summary and each paragraph of the description, their white space run
// together as the software centres show them, context "metainfo".
std::vector<SourceText> TextsOfMetainfo(const std::string& file, const std::string& metainfo);

// The files with every language's translation after each English field.
std::string TranslatedDesktop(const std::string& entry, const std::vector<Language>& languages);
std::string TranslatedMetainfo(const std::string& metainfo, const std::vector<Language>& languages);

}  // namespace texts
