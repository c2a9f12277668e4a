// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the game is written and spoken in, and which of them a run
// plays in: chosen the way each platform chooses (the desktop's locale
// variables, the browser's list of languages), or asked for by name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tallowby {

struct Language {
    std::string_view code;     // as the translations' files are named: "de", "pt_BR"
    std::string_view ownName;  // as its readers write it: "Deutsch", "Suomi"
    std::string_view tag;      // the web's name for it (BCP 47): "de", "pt-BR"
    std::string_view plurals;  // the translations' Plural-Forms header
    int (*plural)(long count); // which of the plural forms a count takes
};

// English first (the game's own texts, and the fallback), then the others
// by code.
std::span<const Language> languages();
const Language& english();

// The language a locale or language name means, or none: "es", "es_MX.UTF-8",
// "pt-BR" and "de_AT@euro" are all understood; a region we have no
// translation for falls back to its language ("pt_PT" plays Brazilian
// Portuguese, the nearest we have). "C" and "POSIX" mean none.
const Language* findLanguage(std::string_view name);

// The desktop's environment, as gettext reads it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set names the locale; where that is a real
// locale (not C or POSIX), LANGUAGE's colon-separated list comes first.
struct LocaleEnvironment {
    std::optional<std::string> language, lcAll, lcMessages, lang;
};

// The language the platform chooses: the first of its list we have, else
// English. The environment on the desktop; the browser's languages
// (navigator.languages) on the web. One asked for by name (a command-line
// option, the address) is findLanguage's, and comes before either.
const Language& chooseLanguage(const LocaleEnvironment& environment);
const Language& chooseLanguage(std::span<const std::string> preferred);

} // namespace tallowby
