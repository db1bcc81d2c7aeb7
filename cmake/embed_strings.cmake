# Writes the C++ source that holds the string tables (content/strings/*.json)
# as bytes, English first, for content/string_tables.cpp. Run as a script at
# build time whenever a table changes.
#
#   cmake -DOUTPUT=<file.cpp> -DFILES="<a.json>;<b.json>" -P embed_strings.cmake
set(english "")
set(others "")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "en.json")
    set(english "${file}")
  else()
    list(APPEND others "${file}")
  endif()
endforeach()
if(NOT english)
  message(FATAL_ERROR "embed_strings.cmake: content/strings has no en.json, the table every other falls back to")
endif()
list(SORT others)

set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS english others)
  get_filename_component(name "${file}" NAME)
  if(NOT name MATCHES "^[A-Za-z0-9_.-]+$")
    message(FATAL_ERROR "embed_strings.cmake: '${name}' may hold only letters, digits and ._-")
  endif()
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "constexpr char kTable${index}[] = {${bytes}'\\0'};\n")
  string(APPEND entries "    {\"${name}\", {kTable${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Written by cmake/embed_strings.cmake at build time; do not edit.
#include \"content/string_tables.h\"

namespace content {

namespace {
${arrays}
constexpr StringFile kFiles[] = {
${entries}};
}  // namespace

std::span<const StringFile> StringFiles() { return kFiles; }

}  // namespace content
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL source)
  file(WRITE "${OUTPUT}" "${source}")
endif()
