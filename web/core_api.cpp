// SPDX-License-Identifier: GPL-3.0-or-later
// The game's core as the page sees it: a few C functions the page calls with
// input, ticks and the end of a sound, and a JSON view of the loaded windows
// it draws from. The page's own work (sound, timers' waiting, new tabs, full
// screen) is asked for through the imports at the top; every rule stays here.
// The numbers the page passes (pointer events, keys, buttons) are named by
// tb_constants, which the build writes into the page (web/first_view.mjs).
#include "core/activities/registry.h"
#include "core/catalogue.h"
#include "core/json.h"
#include "core/language/languages.h"
#include "core/menu/main_menu.h"
#include "core/session.h"
#include "core/windows.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the page does for the core: web/page/main.js gives these as
// Module.web when it creates the module.
EM_JS(void, web_play_cue, (const char* file), { Module.web.playCue(UTF8ToString(file)); });
EM_JS(void, web_speak, (const char* files), { Module.web.speak(UTF8ToString(files).split("\n")); });
EM_JS(void, web_stop_speaking, (), { Module.web.stopSpeaking(); });
EM_JS(void, web_open_address, (const char* address), { Module.web.openAddress(UTF8ToString(address)); });
EM_JS(void, web_toggle_full_screen, (), { Module.web.toggleFullScreen(); });
EM_JS(void, web_offer_languages, (const char* window, const char* widget),
      { Module.web.offerLanguages(UTF8ToString(window), UTF8ToString(widget)); });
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
    void offerLanguages(const std::string& window, const std::string& widget) override {
        web_offer_languages(window.c_str(), widget.c_str());
    }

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

// What the page tells of a pointer, by the numbers tb_constants names.
enum class PointerEvent { Press, FingerDown, Move, Release };
constexpr std::pair<const char*, PointerEvent> kPointerEvents[] = {
    {"press", PointerEvent::Press},
    {"fingerDown", PointerEvent::FingerDown},
    {"move", PointerEvent::Move},
    {"release", PointerEvent::Release},
};
constexpr std::pair<const char*, Key> kKeys[] = {
    {"tab", Key::Tab},     {"enter", Key::Enter}, {"space", Key::Space}, {"left", Key::Left},
    {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
};
constexpr std::pair<const char*, int> kButtons[] = {{"left", kLeft}, {"right", kRight}, {"middle", kMiddle}};

template <typename Table> void writeNames(JsonWriter& json, const char* name, const Table& table) {
    json.key(name).beginObject();
    for (const auto& [word, value] : table)
        json.key(word).integer(static_cast<int>(value));
    json.endObject();
}

std::optional<Key> keyOf(int code) {
    for (const auto& [word, key] : kKeys)
        if (static_cast<int>(key) == code) return key;
    return std::nullopt;
}

void writeRect(JsonWriter& json, const Rect& r) {
    json.key("left").number(r.left).key("top").number(r.top);
    json.key("width").number(r.width).key("height").number(r.height);
}

// One run of the game: made at start and again when a child plays again.
struct Run : FormsObserver {
    WebPlatform platform;
    WebTimerClock clock;
    Session session{platform, clock};
    Forms& forms = session.forms();
    Keyboard& keyboard = session.keyboard();
    std::set<std::uint64_t> described; // windows whose table the page has
    bool ended = false;

    Run() {
        clock.attach(forms);
        forms.addObserver(this);
    }
    ~Run() override {
        forms.removeObserver(this);
        clock.clear();
    }
    void programEnded() override {
        ended = true;
        web_program_ended();
    }
    void formUnloaded(const Form& form) override { described.erase(form.id()); }

    // A text of the game as the run's language shows it.
    std::string shown(std::string_view english) const { return session.translation().shown(english); }

    // The table's lasting part, once per load of a window.
    void writeTable(JsonWriter& json, const Form& form) const {
        const FormDef& def = form.definition();
        json.beginArray();
        for (const WidgetState& state : form.widgets()) {
            const WidgetDef& w = *state.def;
            const std::optional<Font>& font = w.font ? w.font : def.font;
            json.beginObject().key("kind").string(kindWord(w.kind)).key("name").string(w.name);
            if (w.kind == WidgetKind::Picture) {
                json.key("picture").string(w.picture).key("spoken").string(shown(spokenName(w.picture)));
                if (const PictureAsset* asset = findPicture(w.picture))
                    json.key("size").beginArray().integer(asset->width).integer(asset->height).endArray();
                if (w.stretch) json.key("stretch").boolean(true);
            }
            if (font) {
                json.key("font").beginObject().key("family").string(font->family);
                json.key("points").number(font->points);
                if (font->bold) json.key("bold").boolean(true);
                json.endObject();
            }
            json.key("colour").string(colour(w.colour));
            if (w.opaque) json.key("background").string(colour(w.background));
            if (w.align == Align::Centre) json.key("align").string("center");
            if (w.align == Align::Right) json.key("align").string("right");
            json.endObject();
        }
        json.endArray();
    }

    // Every visible window, front first, with its widgets' live state.
    std::string view() {
        JsonWriter json;
        json.beginObject().key("windows").beginArray();
        for (const std::string& name : forms.visibleFrontToBack()) {
            const Form* form = forms.find(name);
            if (!form) continue;
            json.beginObject().key("id").integer(static_cast<long long>(form->id()));
            json.key("name").string(form->name()).key("caption").string(shown(form->caption()));
            json.key("width").integer(form->width()).key("height").integer(form->height());
            if (described.insert(form->id()).second) writeTable(json.key("table"), *form);
            json.key("widgets").beginArray();
            for (std::size_t i = 0; i < form->widgets().size(); ++i) {
                const WidgetState& w = form->widgets()[i];
                json.beginObject().key("shows").boolean(form->showsWidget(static_cast<int>(i)));
                writeRect(json, w.rect);
                json.key("text").string(shown(w.text)).endObject();
            }
            json.endArray().key("order").beginArray();
            for (int index : keyboard.focusOrder(*form))
                json.integer(index);
            const FocusView focus = keyboard.focus(*form);
            json.endArray().key("focus").integer(focus.widget);
            if (focus.ring) {
                json.key("ring").beginObject();
                writeRect(json, *focus.ring);
                json.endObject();
            }
            json.endObject();
        }
        json.endArray().key("holding").boolean(keyboard.holding());
        json.key("voice").boolean(forms.voice().on()).endObject();
        return json.text();
    }
};

std::unique_ptr<Run> game;
const Language* language = &english();
std::string lastView;
std::string lastList;

} // namespace
} // namespace tallowby

using tallowby::game;

extern "C" {

// A fresh game from the menu; the one before, if any, is thrown away.
EMSCRIPTEN_KEEPALIVE void tb_start() {
    game.reset();
    game = std::make_unique<tallowby::Run>();
    game->session.setLanguage(*tallowby::language);
    game->session.start();
}

// A text of the page's own (tb_frontEndTexts lists them) in the run's
// language; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tb_shown(const char* english) {
    tallowby::lastList = tallowby::Translation::builtIn(*tallowby::language).shown(english);
    return tallowby::lastList.c_str();
}

// The language the game plays in from its start: the one the address asks
// for ("?lang=es", may be empty) if we have it, else the first of the
// browser's (navigator.languages, one per line) we have, else English.
// Returns its web name ("pt-BR"), for the page's lang.
EMSCRIPTEN_KEEPALIVE const char* tb_choose_language(const char* asked, const char* preferred) {
    std::vector<std::string> list;
    for (std::string_view rest = preferred; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        list.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    const tallowby::Language* found = tallowby::findLanguage(asked);
    tallowby::language = found ? found : &tallowby::chooseLanguage(list);
    return tallowby::language->tag.data();
}

// Every language by its own name and web name, English first, as JSON:
// [{"tag": "de", "name": "Deutsch"}, ...]; valid until the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_languages() {
    tallowby::JsonWriter json;
    json.beginArray();
    for (const tallowby::Language& l : tallowby::languages())
        json.beginObject().key("tag").string(l.tag).key("name").string(l.ownName).endObject();
    json.endArray();
    tallowby::lastList = json.text();
    return tallowby::lastList.c_str();
}

// The run goes on in the language of this web name ("pt-BR"): the next view
// shows and names everything in it, the voice speaks it from its next
// phrase. One we lack changes nothing. Returns the web name playing.
EMSCRIPTEN_KEEPALIVE const char* tb_set_language(const char* tag) {
    if (const tallowby::Language* found = tallowby::findLanguage(tag)) {
        tallowby::language = found;
        if (game) {
            game->session.setLanguage(*found);
            game->described.clear(); // the names a screen reader hears, again
        }
    }
    return tallowby::language->tag.data();
}

// The numbers the page passes, by name, as JSON: {pointer, key, button}.
// The build writes them into the page's constants.js; valid until the next
// list.
EMSCRIPTEN_KEEPALIVE const char* tb_constants() {
    tallowby::JsonWriter json;
    json.beginObject();
    tallowby::writeNames(json, "pointer", tallowby::kPointerEvents);
    tallowby::writeNames(json, "key", tallowby::kKeys);
    tallowby::writeNames(json, "button", tallowby::kButtons);
    tallowby::lastList = json.endObject().text();
    return tallowby::lastList.c_str();
}

// The visible windows as JSON, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tb_view() {
    tallowby::lastView =
        game ? game->view()
             : tallowby::JsonWriter().beginObject().key("windows").beginArray().endArray().endObject().text();
    return tallowby::lastView.c_str();
}

// The cues' file names as a JSON array, for the page to fetch and decode
// ahead; valid until the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_cues() {
    tallowby::JsonWriter json;
    json.beginArray();
    for (std::string_view file : tallowby::cue::kAll)
        json.string(file);
    tallowby::lastList = json.endArray().text();
    return tallowby::lastList.c_str();
}

// The activities in the menu's order, each {title, window, bar}, as JSON:
// for the page's tests and benchmarks, which play every one; valid until
// the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_activities() {
    tallowby::JsonWriter json;
    json.beginArray();
    for (const tallowby::Activity& a : tallowby::activities()) {
        json.beginObject().key("title").string(a.title).key("window").string(a.window);
        json.key("bar")
            .string(tallowby::main_menu::barOf(a) ? tallowby::main_menu::barOf(a) : "")
            .endObject();
    }
    tallowby::lastList = json.endArray().text();
    return tallowby::lastList.c_str();
}

// Every window the game has, shown or not, each {name, width, height} (its
// client area in twips), as JSON: the page sizes what it asks of a screen by
// the largest of them, before any is shown. The build writes it into the
// page's constants.js; valid until the next list.
EMSCRIPTEN_KEEPALIVE const char* tb_windows() {
    tallowby::JsonWriter json;
    json.beginArray();
    if (game)
        for (const tallowby::FormDef* def : game->forms.definitions()) {
            json.beginObject().key("name").string(def->name);
            json.key("width").integer(def->width).key("height").integer(def->height).endObject();
        }
    tallowby::lastList = json.endArray().text();
    return tallowby::lastList.c_str();
}

EMSCRIPTEN_KEEPALIVE int tb_ended() {
    return !game || game->ended;
}

// Pointer input in twips in the window's client area; `event` is one of
// tb_constants' pointer events.
EMSCRIPTEN_KEEPALIVE void tb_pointer(const char* form, int event, int button, int buttons, int shift, float x,
                                     float y) {
    using tallowby::PointerEvent;
    if (!game || game->ended) return;
    switch (static_cast<PointerEvent>(event)) {
    case PointerEvent::Press:
        game->session.pressed(form, button, buttons, shift != 0, x, y);
        break;
    case PointerEvent::FingerDown:
        game->session.fingerDown(form, button, buttons, shift != 0, x, y);
        break;
    case PointerEvent::Move:
        game->session.moved(form, buttons, shift != 0, x, y);
        break;
    case PointerEvent::Release:
        game->session.released(form, button, shift != 0, x, y);
        break;
    }
}

// A key (one of tb_constants' keys) while `form` has the keyboard; `repeat`
// when held down. The page knows of no button down that a press has not
// told the core already.
EMSCRIPTEN_KEEPALIVE void tb_key(const char* form, int code, int shift, int repeat) {
    if (!game || game->ended) return;
    if (auto k = tallowby::keyOf(code))
        game->session.key(form, *k, shift != 0, repeat != 0, [] { return 0; });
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
