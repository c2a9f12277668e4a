// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run plays in, from each platform's way of saying it, and
// the plural forms each language's sentences with a number take.
#include "core/language/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tallowby::testing {
namespace {

std::string_view codeOf(const Language* language) {
    return language ? language->code : "(none)";
}

TEST(Languages, TenWithTheirOwnNamesEnglishFirst) {
    ASSERT_EQ(languages().size(), 10u);
    EXPECT_EQ(&languages().front(), &english());
    std::set<std::string_view> codes, names;
    for (const Language& l : languages()) {
        codes.insert(l.code);
        names.insert(l.ownName);
        EXPECT_EQ(findLanguage(l.code), &l) << l.code;
        EXPECT_EQ(findLanguage(l.tag), &l) << l.tag;
    }
    EXPECT_EQ(codes.size(), 10u);
    EXPECT_EQ(names.size(), 10u);
}

TEST(Languages, ANameIsUnderstoodHoweverThePlatformWritesIt) {
    const struct {
        const char* name;
        std::string_view code;
    } cases[] = {
        {"es", "es"},
        {"es_MX.UTF-8", "es"},
        {"de_AT@euro", "de"},
        {"DE-de", "de"},
        {"pt-BR", "pt_BR"},
        {"pt_BR.utf8", "pt_BR"},
        {"pt", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"en_GB.UTF-8", "en"},
        {"ru_RU.KOI8-R", "ru"},
        {"cs_CZ", "cs"},
        {"fi", "fi"},
        {"ca_ES@valencia", "ca"},
        {"fr-CA", "fr"},
        {"it_CH", "it"},
        {"C", "(none)"},
        {"C.UTF-8", "(none)"},
        {"POSIX", "(none)"},
        {"", "(none)"},
        {"nl_NL", "(none)"},
        {"-", "(none)"},
        {"_BR", "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeOf(findLanguage(c.name)), c.code) << '"' << c.name << '"';
}

TEST(Languages, TheDesktopFollowsTheLocaleVariablesAsGettextDoes) {
    using V = std::optional<std::string>;
    const struct {
        V language, lcAll, lcMessages, lang;
        std::string_view code;
    } cases[] = {
        {{}, {}, {}, {}, "en"},                                  // nothing set
        {{}, {}, {}, "de_DE.UTF-8", "de"},                       // LANG
        {{}, {}, "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},            // LC_MESSAGES over LANG
        {{}, "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "it"}, // LC_ALL over both
        {{}, "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr"},            // set but empty counts as unset
        {"fi:de", {}, {}, "de_DE.UTF-8", "fi"},                  // LANGUAGE first
        {"nl:sv:cs", {}, {}, "de_DE.UTF-8", "cs"},               // its first we have
        {"nl:sv", {}, {}, "de_DE.UTF-8", "de"},                  // none of it: the locale
        {"es", {}, {}, "C.UTF-8", "en"},                         // not in the C locale
        {"es", "POSIX", {}, "de_DE.UTF-8", "en"},
        {{}, {}, {}, "nl_NL.UTF-8", "en"}, // a language we do not have
        {"", {}, {}, "ru_RU.UTF-8", "ru"},
    };
    for (const auto& c : cases) {
        const LocaleEnvironment env{c.language, c.lcAll, c.lcMessages, c.lang};
        EXPECT_EQ(chooseLanguage(env).code, c.code)
            << "LANGUAGE=" << c.language.value_or("-") << " LC_ALL=" << c.lcAll.value_or("-")
            << " LC_MESSAGES=" << c.lcMessages.value_or("-") << " LANG=" << c.lang.value_or("-");
    }
}

TEST(Languages, TheWebFollowsTheBrowsersList) {
    const struct {
        std::vector<std::string> preferred;
        std::string_view code;
    } cases[] = {
        {{}, "en"},
        {{"de-DE", "en-US"}, "de"},
        {{"nl-NL", "nl", "pt-BR", "en"}, "pt_BR"},
        {{"ja", "ko"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.preferred).code, c.code);
}

// Which form a count takes, for the counts the game says: "no apples", one,
// two, five and ten, and past them where Russian changes its mind.
TEST(Languages, PluralFormsForTheCountsTheGameSays) {
    const struct {
        std::string_view code;
        std::vector<int> forms; // for 0, 1, 2, 5, 10, 11, 21, 22
    } cases[] = {
        {"en", {1, 0, 1, 1, 1, 1, 1, 1}}, {"de", {1, 0, 1, 1, 1, 1, 1, 1}},
        {"fr", {0, 0, 1, 1, 1, 1, 1, 1}}, {"pt_BR", {0, 0, 1, 1, 1, 1, 1, 1}},
        {"cs", {2, 0, 1, 2, 2, 2, 2, 2}}, {"ru", {2, 0, 1, 2, 2, 2, 0, 1}},
    };
    const long counts[] = {0, 1, 2, 5, 10, 11, 21, 22};
    for (const auto& c : cases) {
        const Language* l = findLanguage(c.code);
        ASSERT_NE(l, nullptr);
        for (std::size_t i = 0; i < std::size(counts); ++i)
            EXPECT_EQ(l->plural(counts[i]), c.forms[i]) << c.code << " " << counts[i];
    }
}

} // namespace
} // namespace tallowby::testing
