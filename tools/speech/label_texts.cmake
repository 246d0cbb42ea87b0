# Writes the words the game reads aloud for its labels and screens, from the
# same files the asset builder draws them from, so a label is never drawn one
# way and spoken another:
#   labels.txt  "LIST ROW WORDS"       the hotspot lists and the travelling labels
#   art.txt     "layer NAME text X Y SYMBOL \"WORDS\""   lettering on a picture
# cmake -DLABELS=... -DART=... -DOUT=... -P label_texts.cmake
function(cpp_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(labels "")
file(STRINGS "${LABELS}" lines)
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^[ \t]*(#.*)?$")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9]*)[ \t]+([1-4])[ \t]+([^ \t].*[^ \t]|[^ \t])[ \t]*$")
    message(FATAL_ERROR "${LABELS}:${number}: expected LIST ROW WORDS")
  endif()
  cpp_string("${CMAKE_MATCH_3}" words)
  string(APPEND labels "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, ${words}},\n")
endforeach()

set(screens "")
set(picture "")
file(STRINGS "${ART}" lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^picture[ \t]+([A-Za-z0-9]+)")
    set(picture "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^layer[ \t]+[A-Za-z0-9]+[ \t]+text[ \t]+[0-9]+[ \t]+[0-9]+[ \t]+.[ \t]+\"(.*)\"[ \t]*$")
    cpp_string("${CMAKE_MATCH_1}" words)
    string(APPEND screens "    {\"${picture}\", ${words}},\n")
  endif()
endforeach()

set(text "// Made by tools/speech/label_texts.cmake from assets/labels.txt and assets/art.txt.\n")
string(APPEND text "#include \"game/label_texts.h\"\n\nnamespace game {\n\n")
string(APPEND text "namespace {\n\nconstexpr LabelText kLabels[] = {\n${labels}};\n\n")
string(APPEND text "constexpr ScreenText kScreens[] = {\n${screens}};\n\n}  // namespace\n\n")
string(APPEND text "std::span<const LabelText> LabelTexts() { return kLabels; }\n")
string(APPEND text "std::span<const ScreenText> ScreenTexts() { return kScreens; }\n\n}  // namespace game\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
