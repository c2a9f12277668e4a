// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core as the page sees it: a few C functions the page calls with
// input, ticks and the end of a sound, and a JSON view of the loaded windows
// it draws from. The page's own work (sound, timers' waiting, new tabs, full
// screen) is asked for through the imports at the top; every rule stays here.
#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/menu/main_menu.h"
#include "core/windows.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What the page does for the core (web/page/core.js gives Module.web).
EM_JS(void, web_play_cue, (const char* file), { Module.web.playCue(UTF8ToString(file)); });
EM_JS(void, web_speak, (const char* files), { Module.web.speak(UTF8ToString(files).split("\n")); });
EM_JS(void, web_stop_speaking, (), { Module.web.stopSpeaking(); });
EM_JS(void, web_open_address, (const char* address), { Module.web.openAddress(UTF8ToString(address)); });
EM_JS(void, web_toggle_full_screen, (), { Module.web.toggleFullScreen(); });
EM_JS(int, web_has_full_screen, (), { return document.fullscreenEnabled ? 1 : 0; });
EM_JS(void, web_arm_timer, (int handle, double ms), { Module.web.armTimer(handle, ms); });
EM_JS(void, web_disarm_timer, (int handle), { Module.web.disarmTimer(handle); });
EM_JS(void, web_program_ended, (), { Module.web.programEnded(); });

namespace tallowby {
namespace {

// Sounds by the file names the core gives; the page knows where the site
// keeps them and in which encoding.
class WebPlatform : public Platform {
  public:
    void playSound(const std::string& path) override { web_play_cue(path.c_str()); }
    void speak(const std::vector<std::string>& paths) override {
        std::string files;
        for (const std::string& p : paths)
            files += (files.empty() ? "" : "\n") + p;
        web_speak(files.c_str());
    }
    void stopSpeaking() override { web_stop_speaking(); }
    void openAddress(const std::string& /*window*/, const std::string& address) override {
        web_open_address(address.c_str());
    }
    float randomFraction() override { return random_.next(); }
    std::string programDirectory() override { return {}; }
    void toggleFullScreen() override { web_toggle_full_screen(); }
    bool hasFullScreen() override { return web_has_full_screen() != 0; }

    // The cue the page played has really ended (played out, or unplayable),
    // or the phrase has been heard out; called by the page, never inside
    // playSound or speak.
    void ended(Sound sound) { soundEnded(sound); }

  private:
    RandomSource random_;
};

// Deadline-paced like the desktop's clock: each tick is due one period after
// the previous deadline, never in the past, so a page that was hidden (and
// its timers held back) gets one tick and then the old pace, no burst.
class WebTimerClock : public TimerClock {
  public:
    void attach(Forms& forms) { forms_ = &forms; }
    void startTimer(TimerKey key, int periodMs) override {
        stopTimer(key);
        const int handle = ++nextHandle_;
        const double now = emscripten_get_now();
        timers_[key] = {handle, static_cast<double>(periodMs), now + periodMs};
        keys_[handle] = key;
        web_arm_timer(handle, periodMs);
    }
    void stopTimer(TimerKey key) override {
        auto it = timers_.find(key);
        if (it == timers_.end()) return;
        web_disarm_timer(it->second.handle);
        keys_.erase(it->second.handle);
        timers_.erase(it);
    }
    void fired(int handle) {
        auto k = keys_.find(handle);
        if (k == keys_.end() || !forms_) return;
        const TimerKey key = k->second;
        forms_->timerFired(key);
        auto it = timers_.find(key);
        // Next deadline unless the handler stopped or restarted the timer.
        if (it == timers_.end() || it->second.handle != handle) return;
        Entry& e = it->second;
        const double now = emscripten_get_now();
        e.due = std::max(e.due + e.period, now);
        web_arm_timer(handle, e.due - now);
    }
    void clear() {
        for (auto& [key, e] : timers_)
            web_disarm_timer(e.handle);
        timers_.clear();
        keys_.clear();
    }

  private:
    struct Entry {
        int handle;
        double period, due;
    };
    Forms* forms_ = nullptr;
    std::map<TimerKey, Entry> timers_;
    std::map<int, TimerKey> keys_;
    int nextHandle_ = 0;
};

void appendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                out += code;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string colour(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

const char* kindWord(WidgetKind kind) {
    switch (kind) {
    case WidgetKind::Picture:
        return "picture";
    case WidgetKind::Label:
        return "label";
    case WidgetKind::Shape:
        return "shape";
    case WidgetKind::Button:
        return "button";
    default:
        return "other";
    }
}

// One run of the game: made at start and again when a child plays again.
struct Game : FormsObserver {
    WebPlatform platform;
    WebTimerClock clock;
    Forms forms{platform, clock};
    Keyboard keyboard{forms};
    std::set<std::uint64_t> described; // windows whose table the page has
    bool ended = false;

    Game() {
        clock.attach(forms);
        defineAllWindows(forms);
        forms.addObserver(this);
    }
    ~Game() override {
        forms.removeObserver(this);
        clock.clear();
    }
    void programEnded() override {
        ended = true;
        web_program_ended();
    }
    void formUnloaded(const Form& form) override { described.erase(form.id()); }

    // The table's lasting part, once per load of a window.
    std::string table(const Form& form) const {
        const FormDef& def = form.definition();
        std::string out = "[";
        for (std::size_t i = 0; i < form.widgets().size(); ++i) {
            const WidgetDef& w = *form.widgets()[i].def;
            const std::optional<Font>& font = w.font ? w.font : def.font;
            out += i ? "," : "";
            out += "{\"kind\":\"" + std::string(kindWord(w.kind)) + "\",\"name\":";
            appendEscaped(out, w.name);
            if (w.kind == WidgetKind::Picture) {
                out += ",\"picture\":";
                appendEscaped(out, w.picture);
                out += ",\"spoken\":";
                appendEscaped(out, spokenName(w.picture));
                if (const PictureAsset* asset = findPicture(w.picture))
                    out += ",\"size\":[" + std::to_string(asset->width) + "," +
                           std::to_string(asset->height) + "]";
                out += w.stretch ? ",\"stretch\":true" : "";
            }
            if (font) {
                out += ",\"font\":{\"family\":";
                appendEscaped(out, font->family);
                out += ",\"points\":" + number(font->points) + (font->bold ? ",\"bold\":true}" : "}");
            }
            out += ",\"colour\":\"" + colour(w.colour) + "\"";
            if (w.opaque) out += ",\"background\":\"" + colour(w.background) + "\"";
            out += w.align == Align::Centre  ? ",\"align\":\"center\""
                   : w.align == Align::Right ? ",\"align\":\"right\""
                                             : "";
            out += "}";
        }
        return out + "]";
    }

    // Every visible window, front first, with its widgets' live state.
    std::string view() {
        std::string out = "{\"windows\":[";
        bool first = true;
        for (const std::string& name : forms.visibleFrontToBack()) {
            const Form* form = forms.find(name);
            if (!form) continue;
            out += first ? "{" : ",{";
            first = false;
            out += "\"id\":" + std::to_string(form->id()) + ",\"name\":";
            appendEscaped(out, form->name());
            out += ",\"caption\":";
            appendEscaped(out, form->caption());
            out += ",\"width\":" + std::to_string(form->width()) +
                   ",\"height\":" + std::to_string(form->height());
            if (described.insert(form->id()).second) out += ",\"table\":" + table(*form);
            out += ",\"widgets\":[";
            for (std::size_t i = 0; i < form->widgets().size(); ++i) {
                const WidgetState& w = form->widgets()[i];
                out += i ? ",[" : "[";
                out += form->showsWidget(static_cast<int>(i)) ? "1," : "0,";
                out += number(w.rect.left) + "," + number(w.rect.top) + "," + number(w.rect.width) + "," +
                       number(w.rect.height) + ",";
                appendEscaped(out, w.text);
                out += "]";
            }
            out += "],\"order\":[";
            const std::vector<int> order = keyboard.focusOrder(*form);
            for (std::size_t i = 0; i < order.size(); ++i)
                out += (i ? "," : "") + std::to_string(order[i]);
            const FocusView focus = keyboard.focus(*form);
            out += "],\"focus\":" + std::to_string(focus.widget);
            if (focus.ring)
                out += ",\"ring\":[" + number(focus.ring->left) + "," + number(focus.ring->top) + "," +
                       number(focus.ring->width) + "," + number(focus.ring->height) + "]";
            out += "}";
        }
        out += "],\"holding\":";
        out += keyboard.holding() ? "true" : "false";
        out += ",\"voice\":";
        out += forms.voice().on() ? "true" : "false";
        return out + "}";
    }
};

std::unique_ptr<Game> game;
std::string lastView;
std::string lastList;

std::optional<Key> key(int code) {
    switch (code) {
    case 0:
        return Key::Tab;
    case 1:
        return Key::Enter;
    case 2:
        return Key::Space;
    case 3:
        return Key::Left;
    case 4:
        return Key::Right;
    case 5:
        return Key::Up;
    case 6:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

} // namespace
} // namespace tallowby

using tallowby::game;

extern "C" {

// A fresh game from the menu; the one before, if any, is thrown away.
EMSCRIPTEN_KEEPALIVE void tb_start() {
    game.reset();
    game = std::make_unique<tallowby::Game>();
    game->forms.start("main");
}

// The visible windows as JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tb_view() {
    tallowby::lastView = game ? game->view() : std::string("{\"windows\":[]}");
    return tallowby::lastView.c_str();
}

// The cues' file names as a JSON array, for the page to fetch and decode
// ahead; valid until the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_cues() {
    std::string& out = tallowby::lastList;
    out = "[";
    for (std::string_view file : tallowby::cue::kAll) {
        out += out.size() > 1 ? "," : "";
        tallowby::appendEscaped(out, file);
    }
    out += "]";
    return out.c_str();
}

// The activities in the menu's order, each {title, window, bar}, as JSON:
// for the page's tests and benchmarks, which play every one; valid until
// the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_activities() {
    std::string& out = tallowby::lastList;
    out = "[";
    for (const tallowby::Activity& a : tallowby::activities()) {
        out += out.size() > 1 ? ",{\"title\":" : "{\"title\":";
        tallowby::appendEscaped(out, a.title);
        out += ",\"window\":";
        tallowby::appendEscaped(out, a.window);
        out += ",\"bar\":";
        tallowby::appendEscaped(out, tallowby::main_menu::barOf(a) ? tallowby::main_menu::barOf(a) : "");
        out += "}";
    }
    out += "]";
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE int tb_ended() {
    return !game || game->ended;
}

// Pointer input in twips in the window's client area; kind 0 press, 1 move,
// 2 release.
EMSCRIPTEN_KEEPALIVE void tb_pointer(const char* form, int kind, int button, int buttons, int shift, float x,
                                     float y) {
    if (!game || game->ended) return;
    switch (kind) {
    case 0:
        game->keyboard.mouseUsed();
        if (game->ended) return;
        game->forms.pointerButtonsDown(buttons);
        game->forms.pointerPress(form, button, shift != 0, x, y);
        break;
    case 1:
        game->forms.pointerMove(form, buttons, shift != 0, x, y);
        break;
    default:
        game->forms.pointerRelease(form, button, shift != 0, x, y);
        break;
    }
}

// Tab 0, Enter 1, Space 2, Left 3, Right 4, Up 5, Down 6.
EMSCRIPTEN_KEEPALIVE void tb_key(const char* form, int code, int shift) {
    if (!game || game->ended) return;
    if (auto k = tallowby::key(code)) {
        if (!game->keyboard.holding()) game->forms.pointerButtonsDown(0);
        game->keyboard.keyPressed(form, *k, shift != 0);
    }
}

// A screen reader's press on a widget.
EMSCRIPTEN_KEEPALIVE void tb_press(const char* form, int widget) {
    if (game && !game->ended) game->keyboard.press(form, widget);
}

EMSCRIPTEN_KEEPALIVE void tb_close_box(const char* form) {
    if (game && !game->ended) game->forms.closeBox(form);
}

EMSCRIPTEN_KEEPALIVE void tb_activated(const char* form) {
    if (game && !game->ended) game->forms.activated(form);
}

EMSCRIPTEN_KEEPALIVE void tb_timer(int handle) {
    if (game && !game->ended) game->clock.fired(handle);
}

// The cue the page played has really ended.
EMSCRIPTEN_KEEPALIVE void tb_cue_ended() {
    if (game && !game->ended) game->platform.ended(tallowby::Platform::Sound::Cue);
}

// The phrase the page spoke has been heard to its end.
EMSCRIPTEN_KEEPALIVE void tb_phrase_ended() {
    if (game && !game->ended) game->platform.ended(tallowby::Platform::Sound::Phrase);
}
}
