// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/forms/number_text.h"
#include "core/language/texts.h"
#include "core/language/translation.h"
#include "core/menu/main_menu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

namespace tallowby::testing {
namespace {

// The whole number a caption reads as strictly, if it is one.
std::optional<long long> wholeNumber(const std::string& text) {
    std::optional<double> value = readStrict(text);
    if (!value || *value != std::floor(*value)) return std::nullopt;
    return static_cast<long long>(*value);
}

constexpr const char* kAnswerFields[] = {"oneanstxt",  "twoanstxt", "threeanstxt", "fouranstxt",
                                         "fiveanstxt", "sixanstxt", "sevenanstxt", "eightanstxt",
                                         "nineanstxt", "tenanstxt"};

std::vector<WindowRules>& everyWindowsRules() {
    static std::vector<WindowRules> rules;
    return rules;
}

void engine(Report& r, const Forms& app) {
    for (const std::string& fault : app.faults())
        r.broken("caller fault recorded: " + fault);
    const std::vector<std::string> loaded = app.loadedNames();
    const std::set<std::string> distinct(loaded.begin(), loaded.end());
    if (distinct.size() != loaded.size()) r.broken("a window is loaded more than once");
    const std::vector<std::string> visible = app.visibleFrontToBack();
    if (std::set<std::string>(visible.begin(), visible.end()).size() != visible.size())
        r.broken("a window stands twice in the front-to-back order");
    for (const std::string& name : loaded) {
        const Form* f = app.find(name);
        const bool listed = std::find(visible.begin(), visible.end(), name) != visible.end();
        if (f->visible() != listed) r.broken(name + ": visible flag and front-to-back order disagree");
    }
    if (app.ended() != visible.empty())
        r.broken(app.ended() ? "the program ended with a window visible"
                             : "no window is visible but the program runs on");
}

// Every text a window shows a child (its caption, labels and buttons) is
// one each language has a translation of: a text added to the game, or
// given by a handler, and not to the translations' template, would stay
// English in every other language. Each text is looked up once.
void translated(Report& r, const Forms& app) {
    static std::set<std::string> known;
    const auto check = [&r](const std::string& window, const std::string& text) {
        if (!hasLetter(text)) return;
        if (!known.insert(text).second) return;
        for (const Language& l : languages())
            if (&l != &english() && !Translation::builtIn(l).shows(text)) {
                r.broken(window + ": shows \"" + text + "\", which the " + std::string(l.code) +
                         " translation lacks");
                known.erase(text);
                return;
            }
    };
    for (const std::string& name : app.visibleFrontToBack()) {
        const Form* f = app.find(name);
        check(name, f->caption());
        for (std::size_t i = 0; i < f->widgets().size(); ++i) {
            const WidgetState& w = f->widgets()[i];
            const bool words = w.def->kind == WidgetKind::Label || w.def->kind == WidgetKind::Button;
            if (words && f->showsWidget(static_cast<int>(i))) check(name, w.text);
        }
    }
}

void menu(Report& r, const View& v) {
    // 8 at rest; 7 down to -62 while a bar slides (-63 is reset within its tick).
    countdownInRange(r, v, main_menu::kSlideCountdown, -62, 8);
}

} // namespace

void countdownInRange(Report& r, const View& v, const char* label, long long low, long long high) {
    const std::string& caption = v.text(label);
    std::optional<long long> n = wholeNumber(caption);
    if (!n || *n < low || *n > high)
        r.broken(v, std::string(label) + " reads \"" + caption + "\", not a number from " +
                        std::to_string(low) + " to " + std::to_string(high));
}

int answerFieldsHolding(Report& r, const View& v, const std::string& wanted) {
    int count = 0;
    for (const char* field : kAnswerFields) {
        const std::string& t = v.text(field);
        if (t != "" && t != "0" && t != "1") r.broken(v, std::string(field) + " holds \"" + t + "\"");
        count += t == wanted;
    }
    return count;
}

AddWindowRules::AddWindowRules(const WindowRules& rules) {
    everyWindowsRules().push_back(rules);
}

std::span<const WindowRules> windowRules() {
    return everyWindowsRules();
}

const WindowRules* rulesFor(const std::string& window) {
    for (const WindowRules& rules : everyWindowsRules())
        if (rules.window == window) return &rules;
    return nullptr;
}

std::vector<std::string> brokenInvariants(const Forms& app) {
    Report r;
    engine(r, app);
    translated(r, app);
    if (const Form* f = app.find(main_menu::kWindow)) menu(r, View(*f));
    // Each activity's window by its own rules.
    for (const Activity& a : activities())
        if (!rulesFor(a.window)) r.broken(std::string(a.window) + ": no rules for the monkey");
    for (const WindowRules& rules : windowRules())
        if (const Form* f = app.find(rules.window)) rules.check(r, View(*f));
    return r.take();
}

std::vector<std::string> VoiceRules::broken(const RecordingPlatform& platform, const Forms& app) {
    std::vector<std::string> broken;
    const auto phrases = phraseCatalogue();
    for (; seen_ < platform.heard.size(); ++seen_) {
        const std::string& line = platform.heard[seen_];
        const long long at = platform.heardAt[seen_];
        if (line.starts_with("cue ")) {
            cue_ = line.substr(4);
            cueStart_ = at;
            cueMs_ = 0;
            for (const Cue& c : cue::kEvery)
                if (c.file == cue_) cueMs_ = c.soundingMs;
            continue;
        }
        if (!line.starts_with("say ")) continue;
        if (at < cueStart_ + cueMs_)
            broken.push_back("voice: \"" + line + "\" " + std::to_string(at - cueStart_) + " ms into " +
                             cue_ + ", which sounds " + std::to_string(cueMs_) + " ms");
        if (!app.voice().on()) broken.push_back("voice: \"" + line + "\" while the voice is off");
        std::istringstream parts{line.substr(4)};
        for (std::string part; parts >> part;)
            if (std::find(phrases.begin(), phrases.end(), part) == phrases.end())
                broken.push_back("voice: " + part + " is no phrase of the voice");
    }
    return broken;
}

} // namespace tallowby::testing
