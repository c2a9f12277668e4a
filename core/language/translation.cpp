// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tallowby {
namespace {

// The PO file of a language, built into the game (the build writes them
// from assets/catalogue/po/); empty for English, the game's own. Measured
// when first asked for: a compiler would count each file's length a byte
// at a time if it were a constant.
std::string_view builtInPo(std::string_view code) {
    struct BuiltInPo {
        const char* code;
        const char* text;
    };
    static const BuiltInPo kBuiltIn[] = {
        {"en", ""},
#include "translations.inc"
    };
    for (const BuiltInPo& b : kBuiltIn)
        if (b.code == code) return b.text;
    return {};
}

[[noreturn]] void fault(int line, const std::string& what) {
    throw std::invalid_argument("PO line " + std::to_string(line) + ": " + what);
}

// A quoted PO string's contents, its C escapes undone.
std::string unquoted(std::string_view s, int line) {
    const std::size_t open = s.find('"');
    const std::size_t close = s.rfind('"');
    if (open == std::string_view::npos || close == open) fault(line, "a quoted string was expected");
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= close) fault(line, "a backslash ends the string");
        switch (s[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            fault(line, std::string("an unknown escape \\") + s[i]);
        }
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

struct Entry {
    std::string context, id, plural;
    std::vector<std::string> forms;
    bool fuzzy = false;
    bool started = false;
};

// The header (no English text), an entry not yet translated and a fuzzy
// one are not kept.
void keep(PoEntries& entries, const Entry& e) {
    const bool translated = !e.forms.empty() && !e.forms.front().empty();
    if (e.started && !e.id.empty() && translated && !e.fuzzy) entries[{e.context, e.id}] = e.forms;
}

// " 12" at the end of a text: where the number starts, or npos.
std::size_t numberAtEnd(std::string_view text) {
    std::size_t i = text.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))
        --i;
    if (i == text.size() || i < 2 || text[i - 1] != ' ') return std::string_view::npos;
    return i - 1;
}

} // namespace

PoEntries readPo(std::string_view text) {
    PoEntries entries;
    Entry e;
    bool nextFuzzy = false;       // the flags line comes before its entry
    std::string* field = nullptr; // where a continued string goes
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.empty()) {
            field = nullptr;
        } else if (line.starts_with("#,")) {
            nextFuzzy = line.find("fuzzy") != std::string_view::npos;
        } else if (line.starts_with("#")) {
            // A comment, or an obsolete entry (#~).
        } else if (line.starts_with("\"")) {
            if (!field) fault(number, "a string continues nothing");
            *field += unquoted(line, number);
        } else {
            const std::string_view keyword = line.substr(0, line.find_first_of(" \t"));
            if (keyword == "msgctxt" || keyword == "msgid") {
                if (!e.forms.empty()) {
                    keep(entries, e);
                    e = Entry{};
                }
                if (!e.started) {
                    e.started = true;
                    e.fuzzy = std::exchange(nextFuzzy, false);
                }
            } else if (!e.started) {
                fault(number, std::string(keyword) + " before its msgid");
            }
            if (keyword == "msgctxt") {
                field = &(e.context = unquoted(line, number));
            } else if (keyword == "msgid") {
                field = &(e.id = unquoted(line, number));
            } else if (keyword == "msgid_plural") {
                field = &(e.plural = unquoted(line, number));
            } else if (keyword == "msgstr" || keyword.starts_with("msgstr[")) {
                field = &e.forms.emplace_back(unquoted(line, number));
            } else {
                fault(number, "an unknown keyword " + std::string(keyword));
            }
        }
    }
    keep(entries, e);
    return entries;
}

Translation::Translation() : language_(&english()) {}

Translation::Translation(const Language& language, std::string_view po)
    : language_(&language), entries_(readPo(po)) {}

const Translation& Translation::builtIn(const Language& language) {
    // One per language, made the first time it is asked for.
    static std::map<std::string_view, std::unique_ptr<Translation>> made;
    auto& slot = made[language.code];
    if (!slot) {
        slot = std::make_unique<Translation>(language, builtInPo(language.code));
    }
    return *slot;
}

const std::string* Translation::find(std::string_view context, std::string_view english) const {
    const auto it = entries_.find({std::string(context), std::string(english)});
    return it == entries_.end() ? nullptr : &it->second.front();
}

bool Translation::has(std::string_view context, std::string_view english) const {
    return find(context, english) != nullptr;
}

bool Translation::shows(std::string_view english) const {
    if (find("", english)) return true;
    const std::size_t space = numberAtEnd(english);
    return space != std::string_view::npos && find("", english.substr(0, space));
}

std::string Translation::shown(std::string_view english) const {
    if (const std::string* t = find("", english)) return *t;
    if (const std::size_t space = numberAtEnd(english); space != std::string_view::npos)
        if (const std::string* t = find("", english.substr(0, space)))
            return *t + std::string(english.substr(space));
    return std::string(english);
}

std::string Translation::said(std::string_view english) const {
    const std::string* t = find("voice", english);
    return t ? *t : std::string(english);
}

std::string Translation::counted(std::string_view english, std::string_view englishPlural, long count) const {
    const auto it = entries_.find({std::string(), std::string(english)});
    if (it == entries_.end()) return std::string(count == 1 ? english : englishPlural);
    const auto form = static_cast<std::size_t>(language_->plural(count));
    return it->second[form < it->second.size() ? form : it->second.size() - 1];
}

} // namespace tallowby
