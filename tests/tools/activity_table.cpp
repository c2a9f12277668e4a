// SPDX-License-Identifier: GPL-3.0-or-later
// The activities as the scripts need them, one line each in the menu's
// order, read from the registry and from the windows themselves as the
// headless game shows them: the scripts (end-to-end plays, audits,
// measurements) then never type an activity's title, caption or places.
//
// Tab-separated, with a header line. Places are in twips of their window,
// sizes of the activity's window in pixels as the front end sizes a window.
// A point is the middle of its widget, in whole twips; "-" where there is none.
#include "core/activities/registry.h"
#include "core/menu/main_menu.h"
#include "tests/harness/harness.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallowby::testing {
namespace {

constexpr float kTwipsPerPixel = 15;

// Whole twips, as the scripts reckon (shell arithmetic has no fractions).
std::string number(float v) {
    return std::to_string(static_cast<long>(v));
}

std::string middle(const WidgetState& w) {
    return number(w.rect.left + w.rect.width / 2) + "\t" + number(w.rect.top + w.rect.height / 2);
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const auto& n : names)
        all += (all.empty() ? "" : ",") + n;
    return all.empty() ? "-" : all;
}

// The picture whose click, at its middle, takes the child back to the menu:
// the activity's window is gone and the menu is in front.
WidgetState backToMenu(const Activity& activity) {
    Harness probe;
    probe.openActivity(activity.window);
    const auto& widgets = probe.form(activity.window).widgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const WidgetState& w = widgets[i];
        if (w.def->kind != WidgetKind::Picture || !w.def->click) continue;
        if (!probe.form(activity.window).showsWidget(static_cast<int>(i))) continue;
        Harness h;
        h.openActivity(activity.window);
        h.clickAt(activity.window, w.rect.left + w.rect.width / 2, w.rect.top + w.rect.height / 2);
        const auto front = h.app.visibleFrontToBack();
        if (!h.visible(activity.window) && !front.empty() && front.front() == "main") return w;
    }
    throw std::logic_error(std::string(activity.title) + " has no way back to the menu");
}

void printTable() {
    std::puts("title\twindow\tcaption\twidth_px\theight_px\tbar\tbar_left\tbar_top\tbar_width\tbar_height\t"
              "back_x\tback_y\tspeaker_x\tspeaker_y\topening_cues\tfirst_phrase\tname_phrase");
    for (const Activity& a : activities()) {
        // The scripts open an activity from its bar: one without a bar is
        // not theirs to play yet.
        if (!main_menu::barOf(a)) continue;
        Harness h;
        const WidgetState& bar = h.form("main").widgets()[h.form("main").indexOf(main_menu::barOf(a))];
        const std::string barRect = number(bar.rect.left) + "\t" + number(bar.rect.top) + "\t" +
                                    number(bar.rect.width) + "\t" + number(bar.rect.height);
        h.openActivity(a.window);
        Form& w = h.form(a.window);
        const std::string caption = w.caption();
        const int speaker = w.indexOf("Speaker");
        const std::string speakerAt = speaker < 0 ? "-\t-" : middle(w.widgets()[speaker]);
        // What the child hears on the way in: the cues up to the window in
        // front, then, a few seconds on, the first file of the first phrase.
        const std::vector<std::string> cues = h.cues();
        h.advance(5000);
        std::string firstPhrase = "-";
        for (const std::string& phrase : h.spoken()) {
            const std::string first = phrase.substr(0, phrase.find(' '));
            if (first.rfind("menu-", 0) != 0) {
                firstPhrase = first;
                break;
            }
        }
        std::printf("%s\t%s\t%s\t%d\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", a.title, a.window, caption.c_str(),
                    static_cast<int>(static_cast<float>(w.width()) / kTwipsPerPixel),
                    static_cast<int>(static_cast<float>(w.height()) / kTwipsPerPixel), main_menu::barOf(a),
                    barRect.c_str(), middle(backToMenu(a)).c_str(), speakerAt.c_str(), joined(cues).c_str(),
                    firstPhrase.c_str(), a.namePhrase);
    }
}

} // namespace
} // namespace tallowby::testing

int main(int argc, char** argv) {
    try {
        // The build writes the table into a file of its own.
        if (argc > 1 && !std::freopen(argv[1], "w", stdout))
            throw std::runtime_error("cannot write the table");
        tallowby::testing::printTable();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "activity_table: %s\n", e.what());
        return 1;
    }
    return 0;
}
