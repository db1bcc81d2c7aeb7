#pragma once

#include <span>
#include <string_view>

namespace engine {
class Localization;
}

// The captions of every language the game speaks: one file per language in
// content/strings/, built into the game, English first. To add a language,
// add its file there (en.json shows every id) and build: the tests check that
// it has a text for every id, that the fonts draw each of its characters and
// that its captions fit their boxes.
//
//   content::InstallStringTables(runtime.localization());
//   runtime.localization().Use("de");
namespace content {

struct StringFile {
  std::string_view name;  // "de.json"
  std::string_view json;
};

// The files as built in, English first.
std::span<const StringFile> StringFiles();

// Decodes every file into `texts` (a file that is refused is left out, with
// the decoder's warning); English is the fallback of the others.
void InstallStringTables(engine::Localization& texts);

}  // namespace content
