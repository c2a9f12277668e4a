// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include "core/activities/deck.h"
#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/language/languages.h"
#include "core/menu/main_menu.h"
#include "core/windows.h"

#include <algorithm>

#include <cmath>
#include <stdexcept>

namespace tallowby::testing {

Harness::Harness() : session(platform, clock) {
    clock.attach(app);
    platform.now = [this] { return clock.now(); };
    platform.after = [this](long long ms, std::function<void()> event) { clock.after(ms, std::move(event)); };
    session.start();
}

Harness::Harness(std::vector<FormDef> windows)
    : session(platform, clock, [&windows](Forms& f) {
          for (auto& w : windows)
              f.define(std::move(w));
      }) {
    clock.attach(app);
    platform.now = [this] { return clock.now(); };
    platform.after = [this](long long ms, std::function<void()> event) { clock.after(ms, std::move(event)); };
}

Form& Harness::form(const std::string& name) {
    Form* f = app.find(name);
    if (!f) throw std::logic_error("window " + name + " is not loaded");
    return *f;
}

bool Harness::visible(const std::string& name) const {
    const Form* f = app.find(name);
    return f && f->visible();
}

std::pair<float, float> Harness::reachablePoint(const std::string& formName, const std::string& widget) {
    Form& f = form(formName);
    int index = f.indexOf(widget);
    if (index < 0) throw std::logic_error(formName + " has no widget " + widget);
    const auto at = app.reachablePoint(f, index);
    if (!at) throw std::logic_error(formName + "." + widget + " cannot be reached by the pointer");
    return {at->x, at->y};
}

void Harness::click(const std::string& formName, const std::string& widget) {
    auto [x, y] = reachablePoint(formName, widget);
    clickAt(formName, x, y);
}

void Harness::clickAt(const std::string& formName, float x, float y) {
    press(formName, x, y);
    release(formName, x, y);
}

void Harness::press(const std::string& f, float x, float y, int button, bool shift) {
    app.pointerPress(f, button, shift, x, y);
}
void Harness::move(const std::string& f, float x, float y, int buttons, bool shift) {
    app.pointerMove(f, buttons, shift, x, y);
}
void Harness::release(const std::string& f, float x, float y, int button, bool shift) {
    app.pointerRelease(f, button, shift, x, y);
}

void Harness::drag(const std::string& formName, const std::string& widget, float toLeft, float toTop) {
    auto [x, y] = reachablePoint(formName, widget);
    Form& f = form(formName);
    const Rect start = f.widgets()[f.indexOf(widget)].rect;
    const float grabX = x - start.left, grabY = y - start.top;
    press(formName, x, y);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        float px = start.left + (toLeft - start.left) * step / kSteps + grabX;
        float py = start.top + (toTop - start.top) * step / kSteps + grabY;
        move(formName, px, py);
    }
    release(formName, toLeft + grabX, toTop + grabY);
}

const char* Harness::barOf(const std::string& window) {
    const auto list = activities();
    const auto activity =
        std::find_if(list.begin(), list.end(), [&](const Activity& a) { return a.window == window; });
    if (activity == list.end()) throw std::logic_error(window + " is no activity");
    if (!main_menu::barOf(*activity)) throw std::logic_error(window + " has no bar on the menu");
    return main_menu::barOf(*activity);
}

void Harness::openActivity(const std::string& window) {
    click("main", barOf(window));
    tickUntilInFront(window);
}

void Harness::tickUntilInFront(const std::string& window) {
    // A slide takes about a second; ten seconds of ticks is surely a fault.
    const auto inFront = [&] {
        const std::vector<std::string> front = app.visibleFrontToBack();
        return !front.empty() && front.front() == window;
    };
    for (int tick = 0; !inFront(); ++tick) {
        if (tick * kFastestTickMs > 10000) throw std::logic_error(window + " never came to the front");
        advance(kFastestTickMs);
    }
}

void Harness::willDraw(std::vector<int> deck, const std::vector<int>& keys) {
    for (int key : keys) {
        const auto at = std::find(deck.begin(), deck.end(), key);
        if (at == deck.end()) throw std::logic_error(std::to_string(key) + " is not in the deck");
        const int position = static_cast<int>(at - deck.begin()), size = static_cast<int>(deck.size());
        // The middle of the values that pick this position.
        std::vector<float> values;
        for (int step = 0; step < 4096; ++step) {
            const float r = (static_cast<float>(step) + 0.5f) / 4096;
            if (deckIndex(r, size) == position) values.push_back(r);
        }
        if (values.empty())
            throw std::logic_error("no random value draws position " + std::to_string(position));
        platform.scripted.push_back(values[values.size() / 2]);
        deck.erase(at);
    }
}

std::vector<std::string> Harness::spoken() const {
    const auto phrases = phraseCatalogue();
    std::vector<std::string> said;
    for (const auto& parts : platform.spoken) {
        std::string line;
        for (const auto& path : parts) {
            const std::string folder = "/opt/tallowby/voice/"; // the recording platform's program folder
            if (path.rfind(folder, 0) != 0) throw std::logic_error("a phrase from elsewhere: " + path);
            // Another language's phrases are in its folder: "de/number-5.wav".
            const std::string file = path.substr(folder.size());
            const std::size_t slash = file.find('/');
            const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
            const bool ours = slash == std::string::npos || findLanguage(file.substr(0, slash)) != nullptr;
            if (!ours || std::find(phrases.begin(), phrases.end(), name) == phrases.end())
                throw std::logic_error("a phrase the voice does not have: " + path);
            line += (line.empty() ? "" : " ") + file;
        }
        said.push_back(line);
    }
    return said;
}

std::vector<std::string> Harness::cues() const {
    std::vector<std::string> names;
    for (const auto& path : platform.sounds)
        names.push_back(path.substr(path.find_last_of('/') + 1));
    return names;
}

std::string draggablePicture(const Forms& app, const Form& f) {
    std::string picture;
    float left = 0;
    for (int i = 0; i < static_cast<int>(f.widgets().size()); ++i) {
        const WidgetState& w = f.widgets()[static_cast<std::size_t>(i)];
        const float x = w.rect.left + w.rect.width / 2, y = w.rect.top + w.rect.height / 2;
        if (f.showsWidget(i) && w.def->mouseDown && app.hitTest(f, x, y) == i &&
            (picture.empty() || w.rect.left < left)) {
            picture = w.def->name;
            left = w.rect.left;
        }
    }
    return picture;
}

} // namespace tallowby::testing
