// SPDX-License-Identifier: GPL-3.0-or-later
// What the monkey knows of one activity's window: the rules that hold in it
// between any two events, where a child drops what it drags, and what they
// press once everything is in place. Each activity keeps its own beside its
// tests (tests/activities/<name>/monkey_rules.cpp) and adds it here when the
// program starts; the monkey reads them by window name.
#pragma once

#include "core/forms/forms.h"

#include <span>
#include <string>
#include <vector>

namespace tallowby::testing {

// Read-only access to one loaded window's widgets by name.
class View {
  public:
    explicit View(const Form& form) : form_(form) {}
    const std::string& window() const { return form_.name(); }
    const WidgetState& widget(const std::string& name) const { return form_.widgets()[form_.indexOf(name)]; }
    bool visible(const std::string& name) const { return widget(name).visible; }
    // Drawn on the screen: visible and not parked.
    bool inView(const std::string& name) const { return form_.showsWidget(form_.indexOf(name)); }
    const std::string& text(const std::string& name) const { return widget(name).text; }

  private:
    const Form& form_;
};

// The broken rules, one line each naming the window and the widgets.
class Report {
  public:
    void broken(const View& v, const std::string& what) { lines_.push_back(v.window() + ": " + what); }
    void broken(const std::string& what) { lines_.push_back(what); }
    std::vector<std::string> take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_;
};

// A countdown caption must read strictly as a whole number from low to high.
void countdownInRange(Report& r, const View& v, const char* label, long long low, long long high);
// Answer fields ("oneanstxt" ... "tenanstxt") hold "" (not yet), "0" or "1",
// and nothing else; returns how many hold the wanted one.
int answerFieldsHolding(Report& r, const View& v, const std::string& wanted);
inline std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

struct WindowRules {
    const char* window;
    void (*check)(Report&, const View&);
    // Where a child puts what it drags (empty: nothing to drag there), and
    // the button pressed once everything is in place (or none).
    std::span<const char* const> dropTargets;
    const char* checkButton;
    // The windows only this activity opens that wild play must reach.
    std::span<const char* const> opens;
};

// Adds one window's rules; a static object of this type in an activity's
// monkey_rules.cpp does it before main.
struct AddWindowRules {
    explicit AddWindowRules(const WindowRules& rules);
};

// Every window's rules, in no particular order.
std::span<const WindowRules> windowRules();
// The rules for the window, or none.
const WindowRules* rulesFor(const std::string& window);

} // namespace tallowby::testing
