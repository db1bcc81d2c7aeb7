#pragma once

#include <string>
#include <string_view>

// The system locale as the environment names it (LC_ALL, then LC_MESSAGES,
// then LANG: the first one set and not empty), read as a string: a machine
// may have no locales installed at all, so setlocale is no guide to what the
// player asked for.
//
//   engine::LocaleName name = engine::ParseLocaleName(engine::LocaleFromEnvironment());
//   if (name.kind == engine::LocaleName::Kind::Language) Use(name.language, name.region);
namespace engine {

struct LocaleName {
  enum class Kind {
    // Nothing set, or the C / POSIX locale: no language asked for.
    Neutral,
    // language[_REGION][.codeset][@modifier], e.g. "pt_BR.UTF-8".
    Language,
    // Anything else ("12", "de-", "x_Y_Z"): a mistake, not a wish.
    Malformed,
  };
  Kind kind = Kind::Neutral;
  // Lower case, two or three letters ("pt"); empty unless Kind::Language.
  std::string language;
  // Upper case, two letters or three digits ("BR"); may be empty.
  std::string region;
};

// `text` as a POSIX locale name. Also takes the "pt-BR" form of language tags.
// Never throws; text longer than any locale name is malformed.
LocaleName ParseLocaleName(std::string_view text);

// The locale the environment asks for, or "" when none is set.
std::string LocaleFromEnvironment();

}  // namespace engine
