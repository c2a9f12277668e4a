// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tallowby {
namespace {

// gettext's plural rules for these languages, as their PO headers give them.
int oneOrMany(long n) {
    return n != 1 ? 1 : 0;
}
int zeroAndOneOrMany(long n) {
    return n > 1 ? 1 : 0;
}
int czech(long n) {
    return n == 1 ? 0 : (n >= 2 && n <= 4) ? 1 : 2;
}
int russian(long n) {
    const long units = n % 10, tens = n % 100;
    if (units == 1 && tens != 11) return 0;
    if (units >= 2 && units <= 4 && (tens < 10 || tens >= 20)) return 1;
    return 2;
}

constexpr std::string_view kOneOrMany = "nplurals=2; plural=(n != 1);";
constexpr std::string_view kZeroAndOneOrMany = "nplurals=2; plural=(n > 1);";

constexpr std::array kLanguages{
    Language{"en", "English", "en", kOneOrMany, oneOrMany},
    Language{"ca", "Català", "ca", kOneOrMany, oneOrMany},
    Language{"cs", "Čeština", "cs", "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;", czech},
    Language{"de", "Deutsch", "de", kOneOrMany, oneOrMany},
    Language{"es", "Español", "es", kOneOrMany, oneOrMany},
    Language{"fi", "Suomi", "fi", kOneOrMany, oneOrMany},
    Language{"fr", "Français", "fr", kZeroAndOneOrMany, zeroAndOneOrMany},
    Language{"it", "Italiano", "it", kOneOrMany, oneOrMany},
    Language{"pt_BR", "Português (Brasil)", "pt-BR", kZeroAndOneOrMany, zeroAndOneOrMany},
    Language{"ru", "Русский", "ru",
             "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? "
             "1 : 2);",
             russian},
};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "pt-BR", "pt_br.UTF-8@x" -> {"pt", "br"}: the language and the region,
// lower case, the encoding and the modifier dropped.
std::pair<std::string, std::string> parts(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t cut = name.find_first_of("_-");
    if (cut == std::string_view::npos) return {lower(name), {}};
    const std::string_view rest = name.substr(cut + 1);
    return {lower(name.substr(0, cut)), lower(rest.substr(0, rest.find_first_of("_-")))};
}

bool isPlainLocale(std::string_view locale) {
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    return base.empty() || base == "C" || base == "POSIX";
}

const Language* firstOf(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const Language* found = findLanguage(list.substr(0, colon))) return found;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return nullptr;
}

} // namespace

std::span<const Language> languages() {
    return kLanguages;
}

const Language& english() {
    return kLanguages.front();
}

const Language* findLanguage(std::string_view name) {
    const auto [language, region] = parts(name);
    if (language.empty() || language == "c" || language == "posix") return nullptr;
    const Language* sameLanguage = nullptr;
    for (const Language& candidate : kLanguages) {
        const auto [code, codeRegion] = parts(candidate.code);
        if (code != language) continue;
        if (codeRegion == region) return &candidate;
        if (!sameLanguage) sameLanguage = &candidate;
    }
    return sameLanguage;
}

const Language& chooseLanguage(const LocaleEnvironment& environment) {
    const auto set = [](const std::optional<std::string>& v) { return v && !v->empty(); };
    const std::optional<std::string>& locale = set(environment.lcAll)        ? environment.lcAll
                                               : set(environment.lcMessages) ? environment.lcMessages
                                                                             : environment.lang;
    if (!set(locale) || isPlainLocale(*locale)) return english();
    if (set(environment.language))
        if (const Language* found = firstOf(*environment.language)) return *found;
    if (const Language* found = findLanguage(*locale)) return *found;
    return english();
}

const Language& chooseLanguage(std::span<const std::string> preferred) {
    for (const std::string& name : preferred)
        if (const Language* found = findLanguage(name)) return *found;
    return english();
}

} // namespace tallowby
