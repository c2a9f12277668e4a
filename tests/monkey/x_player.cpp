// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_player.h"

#include "x_program.h"
#include "x_targets.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace xmonkey {
namespace {

constexpr double kStateGraceMs = 1500; // a wrong state must last this long to count
constexpr double kAnswerMs = 1000;     // the ping's answer
constexpr double kBarToFrontMs = 2000; // a bar's click to its window in front
constexpr double kStartMs = 30000;     // a start to the menu (a sanitized start is slow)
constexpr double kEndMs = 20000;       // no window left to the end (the leak check runs then)
constexpr double kMayEndMs = 10000;    // an action that may end the program, to its end
constexpr double kAboutClickMs = 300;  // a window that comes in front this soon after a click may have met it
constexpr int kTwips = 15;

class Failure {
  public:
    std::string what;
};

class Player {
  public:
    Player(Desk& screen, std::vector<std::string> command, uint64_t seed, bool trace)
        : screen_(screen), program_(command), command_(std::move(command)), rng_(seed), trace_(trace) {}

    // Plays; returns the failure, if any.
    std::optional<std::string> play(long actions) {
        try {
            for (action_ = 1; action_ <= actions; ++action_) {
                ++figures_.actions;
                step();
            }
            releaseAll();
            if (program_.running()) program_.kill();
        } catch (const Failure& f) {
            releaseAll();
            program_.kill();
            return f.what;
        }
        return std::nullopt;
    }

    const Figures& figures() const { return figures_; }
    const std::deque<std::string>& recent() const { return recent_; }

  private:
    using Draws = std::array<uint64_t, 8>;

    [[noreturn]] void fail(const std::string& what) { throw Failure{what}; }

    double unit(uint64_t r) { return static_cast<double>(r >> 11) * 0x1.0p-53; }

    void note(const std::string& text) {
        recent_.push_back(std::to_string(action_) + ": " + text);
        if (recent_.size() > 20) recent_.pop_front();
        if (!trace_) return;
        std::printf("%ld: %s\n", action_, text.c_str());
        // What was on the screen when it was done, back to front.
        for (const Win& w : windows())
            std::printf("      \"%s\" %dx%d at %s%s%s\n", w.title.c_str(), w.width, w.height,
                        at(w.x, w.y).c_str(), w.iconic ? " minimised" : "",
                        w.fullScreen ? " full screen" : "");
    }

    static std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

    // Each window's title, size, place and state, back to front.
    static std::string described(const std::vector<Win>& ws) {
        std::string text;
        for (const Win& w : ws)
            text += " \"" + w.title + "\" " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                    " at " + at(w.x, w.y) + (w.iconic ? " minimised" : "") +
                    (w.fullScreen ? " full screen" : "") + ";";
        return text.empty() ? " none" : text;
    }

    // ---- reading the screen ----

    std::vector<Win> windows() {
        return program_.pid() > 0 ? screen_.windows(program_.pid()) : std::vector<Win>{};
    }

    static const Win* front(const std::vector<Win>& ws) {
        for (auto it = ws.rbegin(); it != ws.rend(); ++it)
            if (!it->iconic) return &*it;
        return nullptr;
    }
    static const Win* find(const std::vector<Win>& ws, const std::string& prefix) {
        for (auto it = ws.rbegin(); it != ws.rend(); ++it)
            if (it->title.rfind(prefix, 0) == 0) return &*it;
        return nullptr;
    }
    // The window a press at (x, y) reaches: the topmost frame there, if the
    // point is in its client area.
    static const Win* under(const std::vector<Win>& ws, int x, int y) {
        for (auto it = ws.rbegin(); it != ws.rend(); ++it)
            if (!it->iconic && it->frameContains(x, y)) return it->contains(x, y) ? &*it : nullptr;
        return nullptr;
    }

    // Where the table's twips lie on the screen, windowed or full screen
    // (there the picture is scaled to fit and centred).
    static std::pair<double, double> toScreen(const Win& w, const Target& t, double tx, double ty) {
        const double fw = t.width / kTwips, fh = t.height / kTwips;
        double scale = 1, ox = 0, oy = 0;
        if (w.fullScreen) {
            scale = std::min(w.width / fw, w.height / fh);
            ox = std::round((w.width - fw * scale) / 2);
            oy = std::round((w.height - fh * scale) / 2);
        }
        return {w.x + ox + tx / kTwips * scale, w.y + oy + ty / kTwips * scale};
    }
    static bool inRect(const Win& w, const Target& t, const TwipRect& r, int x, int y, double inset) {
        const auto [l, top] = toScreen(w, t, r.left + r.width * inset, r.top + r.height * inset);
        const auto [rt, b] = toScreen(w, t, r.left + r.width * (1 - inset), r.top + r.height * (1 - inset));
        return x >= l && x < rt && y >= top && y < b;
    }
    static std::pair<int, int> centre(const Win& w, const Target& t, const TwipRect& r) {
        const auto [x, y] = toScreen(w, t, r.left + r.width / 2.0, r.top + r.height / 2.0);
        return {static_cast<int>(x), static_cast<int>(y)};
    }

    // A point to aim at, from two draws: mostly in the window in front, often
    // on one of its pictures; sometimes in another window, anywhere, or on
    // no window at all; never on a window's frame, whose title bar would move
    // the window (the window manager's business, not the game's).
    std::pair<int, int> aim(uint64_t r1, uint64_t r2) {
        const std::vector<Win> ws = windows();
        auto [x, y] = aimAnywhere(ws, r1, r2);
        for (auto it = ws.rbegin(); it != ws.rend(); ++it)
            if (!it->iconic && it->frameContains(x, y)) {
                x = std::clamp(x, it->x, it->x + it->width - 1);
                y = std::clamp(y, it->y, it->y + it->height - 1);
                break;
            }
        return {x, y};
    }

    std::pair<int, int> aimAnywhere(const std::vector<Win>& ws, uint64_t r1, uint64_t r2) {
        const double kind = unit(r1), u = unit(r2);
        const double fx = unit(r2 * 0x9E3779B97F4A7C15ull), fy = unit(r2 * 0xC2B2AE3D27D4EB4Full + 1);
        const Win* w = front(ws);
        if (kind < 0.70 && w) {
            const Target* t = targetFor(w->title);
            if (kind < 0.45 && t && !t->pictures.empty()) {
                const TwipRect& p = t->pictures[static_cast<size_t>(u * t->pictures.size())];
                const auto [x, y] = toScreen(*w, *t, p.left + p.width * (0.1 + 0.8 * fx),
                                             p.top + p.height * (0.1 + 0.8 * fy));
                return {static_cast<int>(x), static_cast<int>(y)};
            }
            return {w->x + static_cast<int>(fx * w->width), w->y + static_cast<int>(fy * w->height)};
        }
        std::vector<const Win*> shown;
        for (const Win& each : ws)
            if (!each.iconic) shown.push_back(&each);
        if (kind < 0.82 && !shown.empty()) {
            const Win* other = shown[static_cast<size_t>(u * shown.size())];
            return {other->x + static_cast<int>(fx * other->width),
                    other->y + static_cast<int>(fy * other->height)};
        }
        const int x = static_cast<int>(fx * screen_.width()), y = static_cast<int>(fy * screen_.height());
        if (kind < 0.92) return {x, y};
        // Off every window: along the screen's edges, where windows seldom reach.
        for (int tries = 0; tries < 8; ++tries) {
            const int ex = tries % 2 ? screen_.width() - 1 - tries : tries,
                      ey = (y + tries * 97) % screen_.height();
            bool free = true;
            for (const Win* s : shown)
                free = free && !s->frameContains(ex, ey);
            if (free) return {ex, ey};
        }
        return {x, y};
    }

    // ---- the actions ----

    void step() {
        Draws r;
        for (uint64_t& v : r)
            v = rng_();
        if (!program_.running()) {
            start();
            return;
        }
        mayEnd_ = false;
        const uint64_t pick = r[0] % 1000;
        if (pick < 150)
            pointerMove(r);
        else if (pick < 370)
            click(r);
        else if (pick < 450)
            press(r);
        else if (pick < 520)
            release(r);
        else if (pick < 610)
            drag(r);
        else if (pick < 770)
            keys(r);
        else if (pick < 785)
            fullScreen();
        else if (pick < 815)
            closeBox(r);
        else if (pick < 840)
            minimise(r);
        else if (pick < 875)
            restore(r);
        else if (pick < 895)
            raise(r);
        else if (pick < 994)
            pause(r);
        else
            exitOnPurpose();
        if (mayEnd_) lastMayEnd_ = Clock::now();
        // A short breath, as between a child's movements.
        sleepMs(static_cast<double>(r[7] % 20));
        check();
    }

    void start() {
        releaseAll();
        mayEnd_ = false;
        lastMayEnd_.reset();
        lastSlide_.reset();
        program_.start();
        ++figures_.starts;
        known_.clear();
        pending_.clear();
        seen_.clear(); // the server hands a new client the ids of an old one
        note("start " + command_.front());
        const auto begin = Clock::now();
        for (;;) {
            printedNothing();
            if (!program_.running())
                fail("the program ended (" + program_.ending() + ") before its menu showed");
            const std::vector<Win> ws = windows();
            if (const Win* menu = find(ws, menuCaption()); menu && !menu->iconic) break;
            if (msSince(begin) > kStartMs)
                fail("no menu " + std::to_string(static_cast<int>(kStartMs / 1000)) + " s after the start");
            sleepMs(20);
        }
        check();
    }

    void pointerMove(const Draws& r) {
        const auto [x, y] = aim(r[1], r[2]);
        screen_.move(x, y);
        note("move " + at(x, y));
    }

    void click(const Draws& r) {
        const auto [x, y] = aim(r[1], r[2]);
        const std::vector<Win> ws = windows();
        // A plain click on a menu bar, with nothing held: its window must come.
        const char* opens = nullptr;
        const Win* target = under(ws, x, y);
        // Not while a slide may run that the keys or a drag started: slides
        // share their countdown, and one started earlier may end after ours.
        const bool slideMayRun = lastSlide_ && msSince(*lastSlide_) < 2 * kBarToFrontMs;
        if (held_.empty() && target && target->title == menuCaption() && front(ws) == target && !slideMayRun)
            for (const Bar& b : bars())
                if (inRect(*target, *targetFor(menuCaption()), b.rect, x, y, 0.15)) opens = b.opens;
        screen_.move(x, y);
        sleepMs(static_cast<double>(r[3] % 30));
        markEnding(ws, x, y);
        screen_.button(1, true);
        screen_.button(1, false);
        const auto clicked = Clock::now();
        held_.erase(1u);
        ++figures_.clicks;
        // Going full screen or back moves the bars; a click made meanwhile
        // may have met anything.
        if (opens) {
            const std::vector<Win> after = windows();
            const Win* menu = find(after, menuCaption());
            if (!menu || menu->x != target->x || menu->y != target->y || menu->width != target->width ||
                menu->height != target->height || menu->fullScreen != target->fullScreen)
                opens = nullptr;
        }
        // A window that came in front about the click (a banner, a new
        // round), or the menu's minimising still on its way, may have met it
        // instead of the bar.
        std::string met;
        if (opens) met = otherInFront(target->id, clicked, opens);
        if (!met.empty()) ++figures_.clicksMet;
        note(std::string("click ") + at(x, y) + (opens ? std::string(" on the bar of ") + opens : "") +
             (met.empty() ? "" : "; " + met + " about the click"));
        if (opens && met.empty()) {
            awaitInFront(opens, clicked);
            lastSlide_.reset(); // ours has ended: its window is in front
        }
    }

    void press(const Draws& r) {
        const auto [x, y] = aim(r[1], r[2]);
        const unsigned b = 1 + static_cast<unsigned>(r[3] % 3);
        screen_.move(x, y);
        if (!held_.count(b)) {
            screen_.button(b, true);
            held_.insert(b);
        }
        std::string what = "press " + std::to_string(b);
        if (r[4] % 3 == 0) { // and another with it
            const unsigned other = 1 + static_cast<unsigned>(r[5] % 3);
            if (!held_.count(other)) {
                screen_.button(other, true);
                held_.insert(other);
                what += "+" + std::to_string(other);
            }
        }
        note(what + " at " + at(x, y));
    }

    void release(const Draws& r) {
        const auto [x, y] = aim(r[1], r[2]);
        screen_.move(x, y);
        const std::vector<Win> ws = windows();
        std::string what = "release";
        // All at once, or just one of them.
        std::vector<unsigned> which(held_.begin(), held_.end());
        if (r[3] % 2 && !which.empty()) which = {which[r[4] % which.size()]};
        for (unsigned b : which) {
            if (b == 1) markEnding(ws, x, y);
            screen_.button(b, false);
            held_.erase(b);
            what += " " + std::to_string(b);
        }
        note(what + " at " + at(x, y));
    }

    void drag(const Draws& r) {
        const auto [x1, y1] = aim(r[1], r[2]);
        const auto [x2, y2] = aim(r[3], r[4]);
        const unsigned b = r[5] % 5 == 0 ? 2 + static_cast<unsigned>(r[5] % 2) : 1u;
        screen_.move(x1, y1);
        if (!held_.count(b)) screen_.button(b, true);
        const int steps = 2 + static_cast<int>(r[6] % 8);
        for (int i = 1; i <= steps; ++i) {
            screen_.move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
            sleepMs(static_cast<double>((r[6] >> 8) % 15));
        }
        if (b == 1) markEnding(windows(), x2, y2);
        screen_.button(b, false);
        held_.erase(b);
        ++figures_.drags;
        note("drag " + std::to_string(b) + " " + at(x1, y1) + " to " + at(x2, y2));
    }

    void keys(const Draws& r) {
        static constexpr std::pair<const char*, bool> kKeys[] = {
            {"Tab", false},    {"Tab", true},    {"Left", false}, {"Right", false}, {"Up", false},
            {"Down", false},   {"Left", true},   {"Right", true}, {"Up", true},     {"Down", true},
            {"Return", false}, {"space", false}, {"Tab", false},  {"space", false},
        };
        const auto& [name, shift] = kKeys[r[1] % std::size(kKeys)];
        const std::string key = std::string(name);
        if (key == "Return" || key == "space") {
            // Enter or Space may press EXIT when the menu has the keys, or
            // close the only window there is.
            const std::vector<Win> ws = windows();
            const Window active = screen_.active();
            const bool menuHasKeys = std::any_of(ws.begin(), ws.end(), [&](const Win& w) {
                return w.id == active && w.title == menuCaption();
            });
            mayEnd_ = mayEnd_ || ws.size() == 1 || menuHasKeys;
            if (menuHasKeys) lastSlide_ = Clock::now();
        }
        screen_.key(name, shift);
        ++figures_.keys;
        note(std::string("key ") + (shift ? "Shift+" : "") + name);
    }

    void fullScreen() {
        screen_.key("F11", false);
        ++figures_.fullScreenToggles;
        note("key F11");
    }

    // One of the windows, from a draw: the front one more often than not.
    std::optional<Win> chooseWindow(const std::vector<Win>& ws, uint64_t r, bool preferIconic = false) {
        if (ws.empty()) return std::nullopt;
        std::vector<const Win*> pool;
        for (const Win& w : ws)
            if (!preferIconic || w.iconic) pool.push_back(&w);
        if (pool.empty()) {
            for (const Win& w : ws)
                pool.push_back(&w);
        }
        if (!preferIconic && r % 5 < 3 && front(ws)) return *front(ws);
        return *pool[(r >> 8) % pool.size()];
    }

    void closeBox(const Draws& r) {
        const std::vector<Win> ws = windows();
        const std::optional<Win> w = chooseWindow(ws, r[1]);
        if (!w) return note("close: no window");
        mayEnd_ = ws.size() == 1; // the last window's close box ends the game
        screen_.close(w->id);
        ++figures_.closeBoxes;
        if (mayEnd_) ++figures_.endedByClose;
        note("close box of \"" + w->title + "\"");
    }

    void minimise(const Draws& r) {
        const std::vector<Win> ws = windows();
        const std::optional<Win> w = chooseWindow(ws, r[1]);
        if (!w) return note("minimise: no window");
        screen_.minimise(w->id);
        ++figures_.minimised;
        note("minimise \"" + w->title + "\"");
    }

    void restore(const Draws& r) {
        const std::vector<Win> ws = windows();
        const std::optional<Win> w = chooseWindow(ws, r[1], true);
        if (!w) return note("restore: no window");
        screen_.activate(w->id);
        ++figures_.restored;
        note("restore \"" + w->title + "\"");
    }

    void raise(const Draws& r) {
        const std::vector<Win> ws = windows();
        const std::optional<Win> w = chooseWindow(ws, r[1] + 1);
        if (!w) return note("raise: no window");
        screen_.raise(w->id);
        ++figures_.raised;
        note("raise \"" + w->title + "\"");
    }

    void pause(const Draws& r) {
        const uint64_t kind = r[1] % 100;
        const double ms = kind < 75   ? 5 + static_cast<double>(r[2] % 95)
                          : kind < 97 ? 100 + static_cast<double>(r[2] % 600)
                                      : 1000 + static_cast<double>(r[2] % 2000);
        note("pause " + std::to_string(static_cast<int>(ms)) + " ms");
        sleepMs(ms);
    }

    // EXIT from the menu, as a child would: bring it forward, click EXIT.
    void exitOnPurpose() {
        releaseAll();
        // A slide that the keys or a click started ends by bringing its
        // window in front of the menu, maybe just under our click: let it end.
        if (lastSlide_) sleepMs(std::max(0.0, 2 * kBarToFrontMs - msSince(*lastSlide_)));
        for (int tries = 1;; ++tries) {
            if (!program_.running()) return; // a window that was in front took the click, and ended it
            const ExitClick click = clickExit();
            if (click == ExitClick::NoMenu) return note("EXIT: the menu is closed");
            if (click == ExitClick::Clicked) break;
            // Another window came in front about the click (a banner, a new
            // round, a slide's window), or the menu was minimised, and may
            // have taken it: not EXIT's fault.
            ++figures_.clicksMet;
            if (tries == 3) return note("EXIT: the menu left the front about each of 3 clicks");
        }
        const auto clicked = Clock::now();
        while (program_.running()) {
            printedNothing();
            if (msSince(clicked) > kEndMs) {
                fail("still running " + std::to_string(static_cast<int>(kEndMs / 1000)) +
                     " s after EXIT; windows:" + described(windows()));
            }
            sleepMs(10);
        }
        mayEnd_ = true;
    }

    // Brings the menu forward and clicks its EXIT; Met when the menu left the
    // front about the click, and something else may have met it instead.
    enum class ExitClick { Clicked, Met, NoMenu };
    ExitClick clickExit() {
        std::vector<Win> ws = windows();
        const Win* menu = find(ws, menuCaption());
        if (!menu) return ExitClick::NoMenu;
        const Window id = menu->id;
        // Asked again now and then: a window that a slide opens meanwhile
        // comes in front of it, as it should.
        const auto begin = Clock::now();
        for (int asked = 0;; sleepMs(10)) {
            if (msSince(begin) >= asked * 500.0) {
                screen_.activate(id);
                ++asked;
            }
            ws = windows();
            const Win* f = front(ws);
            if (f && f->id == id) break;
            if (!program_.running())
                fail("the program ended (" + program_.ending() + ") when its menu was restored");
            if (msSince(begin) > 4 * kStateGraceMs)
                fail("the menu did not come to the front when restored, 4 times");
        }
        const Win m = *front(ws);
        const auto [x, y] = centre(m, *targetFor(menuCaption()), exitRect());
        screen_.move(x, y);
        sleepMs(30);
        screen_.button(1, true);
        screen_.button(1, false);
        ++figures_.exits;
        mayEnd_ = true;
        lastMayEnd_ = Clock::now();
        const std::string met = otherInFront(id, Clock::now());
        note("EXIT at " + at(x, y) + " of the menu, " + std::to_string(m.width) + "x" +
             std::to_string(m.height) + " at " + at(m.x, m.y) + (m.fullScreen ? " full screen" : "") +
             (met.empty() ? "" : "; " + met + " about the click"));
        return met.empty() ? ExitClick::Clicked : ExitClick::Met;
    }

    // Whether the clicked window `id` stopped being the one in front at some
    // moment up to kAboutClickMs after `since`: another window came in front
    // (other than the one the click should bring), or it was minimised (a
    // request of ours still on its way to the window manager). Says which,
    // or nothing. A window gone meanwhile (the click ended the game) is none
    // of these.
    std::string otherInFront(Window id, Clock::time_point since, const std::string& awaited = {}) {
        do {
            const std::vector<Win> ws = windows();
            const auto clicked = std::find_if(ws.begin(), ws.end(), [&](const Win& w) { return w.id == id; });
            const Win* f = front(ws);
            if (clicked != ws.end() && clicked->iconic) return "\"" + clicked->title + "\" was minimised";
            if (clicked != ws.end() && f && f->id != id &&
                (awaited.empty() || f->title.rfind(awaited, 0) != 0))
                return "\"" + f->title + "\" came in front";
            if (!program_.running()) return {};
            sleepMs(5);
        } while (msSince(since) < kAboutClickMs);
        return {};
    }

    // Whether a left release at (x, y) may end the program: on EXIT of the
    // menu, or anywhere in the only window there is.
    void markEnding(const std::vector<Win>& ws, int x, int y) {
        if (ws.size() == 1) mayEnd_ = true;
        const Win* w = under(ws, x, y);
        if (w && w->title == menuCaption())
            for (const Bar& b : bars())
                if (inRect(*w, *targetFor(menuCaption()), b.rect, x, y, -0.05)) lastSlide_ = Clock::now();
        if (w && w->title == menuCaption() && inRect(*w, *targetFor(menuCaption()), exitRect(), x, y, -0.05))
            mayEnd_ = true;
    }

    void releaseAll() {
        for (unsigned b : held_)
            screen_.button(b, false);
        held_.clear();
        screen_.sync();
    }

    // ---- the checks ----

    void printedNothing() {
        const std::string text = program_.printed();
        if (!text.empty()) fail("the program printed " + text);
    }

    // Whether an action of the last few seconds may have ended the program:
    // it ends a little after, once its last window has gone.
    bool mayHaveEnded() const { return lastMayEnd_ && msSince(*lastMayEnd_) < kMayEndMs; }

    // The program has ended: was it allowed to, and did it end well?
    void ended() {
        sleepMs(20); // its last words
        printedNothing();
        const std::string how = program_.ending();
        if (!mayHaveEnded())
            fail("the program ended (" + how + "), and no action of the last 10 s could end it");
        if (!program_.endedWell()) fail("the program ended with " + how + ", not status 0");
        program_.forget();
    }

    void check() {
        printedNothing();
        if (!program_.running()) return ended();

        // No window left: it must end soon, or a window must come back
        // (a window that reloads itself goes and comes).
        const auto begin = Clock::now();
        std::vector<Win> ws = windows();
        while (ws.empty()) {
            if (!program_.running()) return ended();
            if (msSince(begin) > kEndMs) fail("no window left, and the program still runs");
            sleepMs(10);
            ws = windows();
        }
        if (!mayHaveEnded() && msSince(begin) > kStateGraceMs) fail("every window went away for a while");

        answers();
        if (!program_.running()) return ended();
        printedNothing();
        settled("each title on one window, each window at its size and on the screen",
                [this](std::string& why) { return windowsRight(why); });
    }

    // The ping, twice, to a window that can answer it.
    void answers() {
        for (int round = 0; round < 2; ++round) {
            for (int tries = 0;; ++tries) {
                const std::vector<Win> ws = windows();
                if (ws.empty() || !program_.running()) return;
                const Win* w = front(ws) ? front(ws) : &ws.back();
                if (screen_.answersPing(w->id) && screen_.ping(w->id, kAnswerMs) == Desk::Answer::Answered)
                    break;
                // Gone while we asked? Ask another; else it has stopped answering.
                const std::vector<Win> now = windows();
                const bool stillThere =
                    std::any_of(now.begin(), now.end(), [&](const Win& x) { return x.id == w->id; });
                if (!program_.running()) return;
                if (stillThere && !screen_.answersPing(w->id))
                    fail("window \"" + w->title + "\" does not take the ping");
                if (stillThere || tries > 5)
                    fail("no answer to the ping within " + std::to_string(static_cast<int>(kAnswerMs)) +
                         " ms (\"" + w->title + "\")");
            }
        }
    }

    template <typename Check> void settled(const std::string& what, Check check) {
        const auto begin = Clock::now();
        std::string why;
        while (!check(why)) {
            if (!program_.running()) return;
            if (msSince(begin) > kStateGraceMs) fail(what + ": " + why);
            sleepMs(15);
            why.clear();
        }
    }

    bool windowsRight(std::string& why) {
        const std::vector<Win> ws = windows();
        std::map<std::string, int> titles;
        for (const Win& w : ws) {
            if (!seen_.count(w.id)) {
                seen_.insert(w.id);
                ++figures_.windowsOpened;
            }
            if (++titles[titleKey(w.title)] > 1) {
                why = "two windows titled \"" + titleKey(w.title) + "\"";
                return false;
            }
            if (w.iconic) continue;
            // A window partly off the screen has pictures no child can reach.
            if (w.x < 0 || w.y < 0 || w.x + w.width > screen_.width() || w.y + w.height > screen_.height()) {
                why = "\"" + w.title + "\" lies off the screen: " + std::to_string(w.width) + "x" +
                      std::to_string(w.height) + " at " + at(w.x, w.y);
                return false;
            }
            if (w.fullScreen) {
                if (w.width != screen_.width() || w.height != screen_.height()) {
                    why = "\"" + w.title + "\" is full screen at " + std::to_string(w.width) + "x" +
                          std::to_string(w.height) + ", the screen is " + std::to_string(screen_.width()) +
                          "x" + std::to_string(screen_.height());
                    return false;
                }
                continue;
            }
            const std::string key = titleKey(w.title);
            auto it = known_.find(key);
            if (it == known_.end()) {
                // Its size counts once it has held a while: on the way out of
                // full screen a window is the screen's size for a moment.
                const std::pair<int, int> size{w.width, w.height};
                auto [p, fresh] = pending_.try_emplace(key, size, Clock::now());
                if (!fresh && p->second.first != size) p->second = {size, Clock::now()};
                if (msSince(p->second.second) >= kStateGraceMs) {
                    known_.emplace(key, size);
                    pending_.erase(p);
                }
                continue;
            }
            if (it->second.first != w.width || it->second.second != w.height) {
                why = "\"" + w.title + "\" is " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                      ", it was " + std::to_string(it->second.first) + "x" +
                      std::to_string(it->second.second);
                return false;
            }
        }
        return true;
    }

    // A bar was clicked: its window must be viewable and in front, within 2 s.
    // Too late, it is watched a while longer to tell slow from never.
    void awaitInFront(const std::string& title, Clock::time_point begin) {
        ++figures_.barChecks;
        std::string last = "not there";
        for (;;) {
            const std::vector<Win> ws = windows();
            const Win* w = find(ws, title);
            const Win* f = front(ws);
            const bool inFront = w && !w->iconic && f && f->id == w->id;
            const double ms = msSince(begin);
            if (inFront && ms <= kBarToFrontMs) return;
            if (!program_.running()) return;
            if (ms <= kBarToFrontMs)
                last = !w ? "not there" : w->iconic ? "minimised" : "behind \"" + (f ? f->title : "") + "\"";
            if (inFront || ms > 5 * kBarToFrontMs)
                fail("\"" + title + "\" not viewable and in front 2 s after its bar was clicked (" + last +
                     (inFront ? "; in front after " + std::to_string(static_cast<int>(ms)) + " ms)"
                              : "; still not after " + std::to_string(static_cast<int>(ms / 1000)) + " s)") +
                     "; windows:" + described(ws));
            sleepMs(5);
        }
    }

    Desk& screen_;
    Program program_;
    std::vector<std::string> command_;
    std::mt19937_64 rng_;
    bool trace_;
    long action_ = 0;
    bool mayEnd_ = false;                         // this action may end the program
    std::optional<Clock::time_point> lastMayEnd_; // when one last did
    std::optional<Clock::time_point> lastSlide_;  // a bar may have been pressed unwatched
    std::set<unsigned> held_;
    std::set<Window> seen_;
    std::map<std::string, std::pair<int, int>> known_; // title to windowed size
    std::map<std::string, std::pair<std::pair<int, int>, Clock::time_point>> pending_; // and since when
    std::deque<std::string> recent_;
    Figures figures_;
};

} // namespace

Played play(Desk& screen, const std::vector<std::string>& command, uint64_t seed, bool trace, long actions) {
    Player player(screen, command, seed, trace);
    Played played;
    played.failure = player.play(actions);
    played.figures = player.figures();
    played.recent = player.recent();
    return played;
}

} // namespace xmonkey
