// SPDX-License-Identifier: GPL-3.0-or-later
// A language's texts, from its PO file (built into the game): what the
// front ends show, name for a screen reader and say, in place of the
// game's own English. The game itself, its windows and rules, stays in
// English: the front ends translate at the moment they show a text.
#pragma once

#include "languages.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowby {

// The entries of a PO file, by context ("" for none) and English text:
// the translation, or its plural forms in order. Entries left untranslated
// or marked fuzzy are left out, as gettext leaves them. Text that is no PO
// throws std::invalid_argument, naming the line.
using PoEntries = std::map<std::pair<std::string, std::string>, std::vector<std::string>>;
PoEntries readPo(std::string_view text);

class Translation {
  public:
    // English: every text as it is.
    Translation();
    // `po` is the language's PO text.
    Translation(const Language& language, std::string_view po);
    // The language's own, built into the game; English's is empty.
    static const Translation& builtIn(const Language& language);

    const Language& language() const { return *language_; }

    // A text shown in a window or named to a screen reader. A text followed
    // by a number ("Number Matching - Round 3") is the text's translation
    // followed by the number. A text with no translation stays English.
    std::string shown(std::string_view english) const;
    // A phrase's words as the voice says them.
    std::string said(std::string_view english) const;
    // The plural form of a text with a number, for `count`.
    std::string counted(std::string_view english, std::string_view englishPlural, long count) const;

    // Whether this text has a translation (in the context, "" for none).
    bool has(std::string_view context, std::string_view english) const;
    // Whether `shown` has a translation for this text, its number aside.
    bool shows(std::string_view english) const;

  private:
    const std::string* find(std::string_view context, std::string_view english) const;

    const Language* language_;
    PoEntries entries_;
};

} // namespace tallowby
