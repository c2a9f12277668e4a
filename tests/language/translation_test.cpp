// SPDX-License-Identifier: GPL-3.0-or-later
// A language's PO file read as gettext reads it, and its texts given where
// the front ends show, name and say the game's own English ones.
#include "core/language/translation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tallowby::testing {
namespace {

using Entries = PoEntries;

TEST(ReadPo, TakesWhatGettextTakes) {
    const struct {
        const char* name;
        const char* po;
        Entries expected;
    } cases[] = {
        {"the header is no entry",
         "msgid \"\"\nmsgstr \"Language: de\\n\"\n\nmsgid \"Exit\"\nmsgstr \"Ende\"\n",
         {{{"", "Exit"}, {"Ende"}}}},
        {"a context sets an entry apart",
         "msgid \"Exit\"\nmsgstr \"Ende\"\n\nmsgctxt \"voice\"\nmsgid \"Exit\"\nmsgstr \"Tschüss\"\n",
         {{{"", "Exit"}, {"Ende"}}, {{"voice", "Exit"}, {"Tschüss"}}}},
        {"strings continue on the next lines, escapes undone",
         "msgid \"\"\n\"Say \\\"one\\\"\\n\"\n\"now\"\nmsgstr \"\"\n\"Sag \\\"eins\\\"\\n\"\n\"jetzt\"\n",
         {{{"", "Say \"one\"\nnow"}, {"Sag \"eins\"\njetzt"}}}},
        {"untranslated and fuzzy entries are left out",
         "msgid \"One\"\nmsgstr \"\"\n\n#, fuzzy\nmsgid \"Two\"\nmsgstr \"Zwei?\"\n\n#, c-format\nmsgid "
         "\"Three\"\n"
         "msgstr \"Drei\"\n",
         {{{"", "Three"}, {"Drei"}}}},
        {"no blank line needed between entries",
         "msgid \"One\"\nmsgstr \"Eins\"\nmsgid \"Two\"\nmsgstr \"Zwei\"\n",
         {{{"", "One"}, {"Eins"}}, {{"", "Two"}, {"Zwei"}}}},
        {"plural forms in order",
         "msgid \"%d apple\"\nmsgid_plural \"%d apples\"\nmsgstr[0] \"%d яблоко\"\nmsgstr[1] \"%d яблока\"\n"
         "msgstr[2] \"%d яблок\"\n",
         {{{"", "%d apple"}, {"%d яблоко", "%d яблока", "%d яблок"}}}},
        {"comments and obsolete entries are no entries",
         "# translator\n#. where it appears\n#: file:1\n#~ msgid \"Gone\"\n#~ msgstr \"Weg\"\nmsgid "
         "\"A\"\nmsgstr \"B\"\n",
         {{{"", "A"}, {"B"}}}},
        {"nothing at all", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readPo(c.po), c.expected) << c.name;
}

TEST(ReadPo, TextThatIsNoPoNamesItsLine) {
    const struct {
        const char* po;
        const char* says;
    } cases[] = {
        {"msgid \"A\"\nmsgstr \"B\"\nmsgfoo \"C\"\n", "PO line 3: an unknown keyword msgfoo"},
        {"\"stray\"\n", "PO line 1: a string continues nothing"},
        {"msgid \"A\"\nmsgstr \"B\\q\"\n", "PO line 2: an unknown escape \\q"},
        {"msgid A\nmsgstr \"B\"\n", "PO line 1: a quoted string was expected"},
        {"msgstr \"B\"\n", "PO line 1: msgstr before its msgid"},
    };
    for (const auto& c : cases) {
        try {
            readPo(c.po);
            ADD_FAILURE() << "no fault for: " << c.po;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
    }
}

const char* const kGerman = R"(
msgid "Number Matching - Round"
msgstr "Zahlen finden - Runde"

msgid "Exit"
msgstr "Ende"

msgctxt "voice"
msgid "Exit."
msgstr "Tschüss."

msgid "%d apple"
msgid_plural "%d apples"
msgstr[0] "%d Apfel"
msgstr[1] "%d Äpfel"
)";

TEST(Translation, ShowsSaysAndCountsInTheLanguage) {
    const Translation german(*findLanguage("de"), kGerman);
    const struct {
        const char* english;
        const char* shown;
    } cases[] = {
        {"Exit", "Ende"},
        {"Number Matching - Round", "Zahlen finden - Runde"},
        {"Number Matching - Round 3", "Zahlen finden - Runde 3"}, // the number the game adds, kept
        {"Number Matching - Round 10", "Zahlen finden - Runde 10"},
        {"Number Matching - Round3", "Number Matching - Round3"}, // no space: not that text
        {"Exit.", "Exit."},                                       // the voice's line is not shown
        {"Not translated", "Not translated"},
        {"", ""},
        {"7", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(german.shown(c.english), c.shown) << c.english;
    EXPECT_EQ(german.said("Exit."), "Tschüss.");
    EXPECT_EQ(german.said("Exit"), "Exit");
    EXPECT_EQ(german.counted("%d apple", "%d apples", 1), "%d Apfel");
    EXPECT_EQ(german.counted("%d apple", "%d apples", 0), "%d Äpfel");
    EXPECT_EQ(german.counted("%d pear", "%d pears", 2), "%d pears");
}

TEST(Translation, ThreeFormsWhereTheLanguageHasThree) {
    const Translation russian(*findLanguage("ru"), R"(
msgid "%d apple"
msgid_plural "%d apples"
msgstr[0] "%d яблоко"
msgstr[1] "%d яблока"
msgstr[2] "%d яблок"
)");
    const struct {
        long count;
        const char* said;
    } cases[] = {{0, "%d яблок"}, {1, "%d яблоко"}, {2, "%d яблока"},
                 {5, "%d яблок"}, {10, "%d яблок"}, {21, "%d яблоко"}};
    for (const auto& c : cases)
        EXPECT_EQ(russian.counted("%d apple", "%d apples", c.count), c.said) << c.count;
}

TEST(Translation, EnglishIsTheGamesOwnAndEveryBuiltInOneReads) {
    const Translation& own = Translation::builtIn(english());
    EXPECT_EQ(own.shown("Number Matching - Round 3"), "Number Matching - Round 3");
    EXPECT_EQ(&own.language(), &english());
    for (const Language& l : languages()) {
        const Translation& t = Translation::builtIn(l); // throws if its PO is no PO
        EXPECT_EQ(&t.language(), &l);
        EXPECT_EQ(&Translation::builtIn(l), &t) << "read once";
    }
}

} // namespace
} // namespace tallowby::testing
