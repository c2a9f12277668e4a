// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_targets.h"

#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "rules.h"
#include "tests/harness/harness.h"

#include <algorithm>

namespace xmonkey {
namespace {

using tallowby::Form;
using tallowby::FormDef;

TwipRect twips(const tallowby::Rect& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.width),
            static_cast<int>(r.height)};
}

// Every window loaded once, hidden, as a game that has just started has them.
struct Tables {
    Tables() {
        tallowby::testing::Harness game;
        for (const FormDef* def : game.app.definitions()) {
            // Each in a game of its own, so that no load handler touches another.
            tallowby::testing::Harness fresh;
            const Form& f = fresh.app.form(def->name);
            Target t{def->caption, def->width, def->height, {}};
            const tallowby::testing::WindowRules* rules = tallowby::testing::rulesFor(def->name);
            for (int i = 0; i < static_cast<int>(f.widgets().size()); ++i) {
                const tallowby::WidgetState& w = f.widgets()[static_cast<std::size_t>(i)];
                const tallowby::WidgetDef& d = *w.def;
                const bool acts = d.click || d.mouseDown || d.mouseUp;
                const bool dropTarget =
                    rules && std::find(rules->dropTargets.begin(), rules->dropTargets.end(), d.name) !=
                                 rules->dropTargets.end();
                const bool exit =
                    def->name == tallowby::main_menu::kWindow && d.name == tallowby::main_menu::kExit;
                if (f.showsWidget(i) && (acts || dropTarget) && !exit) t.pictures.push_back(twips(w.rect));
            }
            if (def->name == tallowby::main_menu::kWindow) {
                menu = def->caption;
                exit =
                    twips(f.widgets()[static_cast<std::size_t>(f.indexOf(tallowby::main_menu::kExit))].rect);
            }
            all.push_back(std::move(t));
        }
        // Captions as the windows first show them; the bars name them.
        for (const tallowby::Activity& a : tallowby::activities()) {
            const Form& menuForm = game.app.form(tallowby::main_menu::kWindow);
            const TwipRect bar = twips(
                menuForm.widgets()[static_cast<std::size_t>(menuForm.indexOf(tallowby::main_menu::barOf(a)))]
                    .rect);
            opens.push_back(game.app.definition(a.window)->caption);
            barRects.push_back(bar);
        }
        for (std::size_t i = 0; i < opens.size(); ++i)
            everyBar.push_back({barRects[i], opens[i].c_str()});
    }
    std::vector<Target> all;
    std::string menu;
    TwipRect exit{};
    std::vector<std::string> opens;
    std::vector<TwipRect> barRects;
    std::vector<Bar> everyBar;
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

const std::vector<Target>& targets() {
    return tables().all;
}

const Target* targetFor(const std::string& title) {
    for (const Target& t : targets())
        if (!t.caption.empty() && title.rfind(t.caption, 0) == 0) return &t;
    return nullptr;
}

const std::string& menuCaption() {
    return tables().menu;
}

const std::vector<Bar>& bars() {
    return tables().everyBar;
}

const TwipRect& exitRect() {
    return tables().exit;
}

std::string titleKey(const std::string& title) {
    size_t end = title.size();
    while (end > 0 && title[end - 1] >= '0' && title[end - 1] <= '9')
        --end;
    while (end > 0 && title[end - 1] == ' ')
        --end;
    return end > 0 && end < title.size() ? title.substr(0, end) : title;
}

} // namespace xmonkey
