// SPDX-License-Identifier: GPL-3.0-or-later
// The X side of the outside player: the connection to the display, the
// program's windows as the window manager keeps them, and fake input
// (XTest) and the manager's own requests sent to them.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace xmonkey {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

inline int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // windows come and go while we look at them
}

struct Win {
    Window id = 0;
    std::string title;
    bool iconic = false;
    bool fullScreen = false;
    int x = 0, y = 0, width = 0, height = 0;            // client area, on the root
    int frameX = 0, frameY = 0, frameW = 0, frameH = 0; // with the decorations
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool frameContains(int px, int py) const {
        return px >= frameX && py >= frameY && px < frameX + frameW && py < frameY + frameH;
    }
};

class Desk {
  public:
    Desk() : d_(XOpenDisplay(nullptr)) {
        if (!d_) {
            std::fprintf(stderr, "x_monkey: no X display\n");
            std::exit(2);
        }
        XSetErrorHandler(ignoreErrors);
        root_ = DefaultRootWindow(d_);
        // The answers to pings come to the root window, sent to those who
        // listen for its structure (the toolkit's mask) or its children's.
        XSelectInput(d_, root_, StructureNotifyMask | SubstructureNotifyMask);
        for (auto& [name, atom] : atoms_)
            atom = XInternAtom(d_, name.c_str(), False);
        width_ = DisplayWidth(d_, DefaultScreen(d_));
        height_ = DisplayHeight(d_, DefaultScreen(d_));
    }
    ~Desk() { XCloseDisplay(d_); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The program's managed windows, back to front (the manager's stack).
    std::vector<Win> windows(pid_t pid) {
        std::vector<Win> out;
        for (Window w : windowList(atom("_NET_CLIENT_LIST_STACKING"))) {
            if (cardinal(w, atom("_NET_WM_PID")) != static_cast<long>(pid)) continue;
            Win win;
            win.id = w;
            win.title = title(w);
            win.iconic = cardinal(w, atom("WM_STATE")) == IconicState;
            const std::vector<long> state = longs(w, atom("_NET_WM_STATE"), XA_ATOM);
            win.fullScreen = std::find(state.begin(), state.end(),
                                       static_cast<long>(atom("_NET_WM_STATE_FULLSCREEN"))) != state.end();
            XWindowAttributes a;
            if (!XGetWindowAttributes(d_, w, &a)) continue;
            Window child = 0;
            XTranslateCoordinates(d_, w, root_, 0, 0, &win.x, &win.y, &child);
            win.width = a.width;
            win.height = a.height;
            std::vector<long> extents = longs(w, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
            extents.resize(4, 0);
            win.frameX = win.x - static_cast<int>(extents[0]);
            win.frameY = win.y - static_cast<int>(extents[2]);
            win.frameW = win.width + static_cast<int>(extents[0] + extents[1]);
            win.frameH = win.height + static_cast<int>(extents[2] + extents[3]);
            out.push_back(win);
        }
        return out;
    }

    Window active() {
        std::vector<Window> w = windowList(atom("_NET_ACTIVE_WINDOW"));
        return w.empty() ? 0 : w.front();
    }

    bool answersPing(Window w) {
        const std::vector<long> p = longs(w, atom("WM_PROTOCOLS"), XA_ATOM);
        return std::find(p.begin(), p.end(), static_cast<long>(atom("_NET_WM_PING"))) != p.end();
    }

    void move(int x, int y) {
        XTestFakeMotionEvent(d_, -1, x, y, CurrentTime);
        XFlush(d_);
    }
    void button(unsigned b, bool down) {
        XTestFakeButtonEvent(d_, b, down, CurrentTime);
        XFlush(d_);
    }
    void key(const char* name, bool shift) {
        const KeyCode shiftCode = XKeysymToKeycode(d_, XK_Shift_L);
        const KeyCode code = XKeysymToKeycode(d_, XStringToKeysym(name));
        if (shift) XTestFakeKeyEvent(d_, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(d_, code, True, CurrentTime);
        XTestFakeKeyEvent(d_, code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(d_, shiftCode, False, CurrentTime);
        XFlush(d_);
    }

    // What the close box in the frame sends.
    void close(Window w) { clientMessage(w, w, atom("WM_PROTOCOLS"), NoEventMask, atom("WM_DELETE_WINDOW")); }
    void minimise(Window w) {
        XIconifyWindow(d_, w, DefaultScreen(d_));
        XFlush(d_);
    }
    // As a task bar restores and activates a window (source 2: a pager).
    void activate(Window w) {
        clientMessage(root_, w, atom("_NET_ACTIVE_WINDOW"), SubstructureRedirectMask | SubstructureNotifyMask,
                      2);
    }
    void raise(Window w) {
        XRaiseWindow(d_, w);
        XFlush(d_);
    }

    // Sends a ping; true when it came back within the time.
    enum class Answer { Answered, Silent };
    Answer ping(Window w, double timeoutMs) {
        const long serial = ++pingSerial_;
        clientMessage(w, w, atom("WM_PROTOCOLS"), NoEventMask, atom("_NET_WM_PING"), serial,
                      static_cast<long>(w));
        const auto start = Clock::now();
        while (msSince(start) < timeoutMs) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == ClientMessage && e.xclient.message_type == atom("WM_PROTOCOLS") &&
                    static_cast<Atom>(e.xclient.data.l[0]) == atom("_NET_WM_PING") &&
                    e.xclient.data.l[1] == serial)
                    return Answer::Answered;
            }
            sleepMs(0.5);
        }
        return Answer::Silent;
    }

    void sync() { XSync(d_, False); }

  private:
    Atom atom(const std::string& name) { return atoms_.at(name); }

    void clientMessage(Window to, Window about, Atom type, long mask, long l0, long l1 = CurrentTime,
                       long l2 = 0) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = about;
        e.xclient.message_type = type;
        e.xclient.format = 32;
        e.xclient.data.l[0] = l0;
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        XSendEvent(d_, to, False, mask, &e);
        XFlush(d_);
    }

    std::vector<long> longs(Window w, Atom property, Atom type) {
        Atom actual = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> out;
        if (XGetWindowProperty(d_, w, property, 0, 1024, False, type, &actual, &format, &items, &after,
                               &data) == Success &&
            data) {
            if (format == 32)
                out.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + items);
            XFree(data);
        }
        return out;
    }
    std::vector<Window> windowList(Atom property) {
        std::vector<Window> out;
        for (long v : longs(root_, property, XA_WINDOW))
            out.push_back(static_cast<Window>(v));
        return out;
    }
    long cardinal(Window w, Atom property) {
        const std::vector<long> v = longs(w, property, AnyPropertyType);
        return v.empty() ? -1 : v.front();
    }
    std::string title(Window w) {
        for (Atom property : {atom("_NET_WM_NAME"), static_cast<Atom>(XA_WM_NAME)}) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d_, w, property, 0, 256, False, AnyPropertyType, &type, &format, &items,
                                   &after, &data) == Success &&
                data) {
                std::string text(reinterpret_cast<char*>(data), items);
                XFree(data);
                if (!text.empty()) return text;
            }
        }
        return {};
    }

    Display* d_;
    Window root_;
    int width_ = 0, height_ = 0;
    long pingSerial_ = 0;
    std::map<std::string, Atom> atoms_ = {
        {"_NET_CLIENT_LIST_STACKING", 0},
        {"_NET_ACTIVE_WINDOW", 0},
        {"_NET_WM_PID", 0},
        {"_NET_WM_NAME", 0},
        {"WM_STATE", 0},
        {"_NET_WM_STATE", 0},
        {"_NET_WM_STATE_FULLSCREEN", 0},
        {"_NET_FRAME_EXTENTS", 0},
        {"WM_PROTOCOLS", 0},
        {"WM_DELETE_WINDOW", 0},
        {"_NET_WM_PING", 0},
    };
};

} // namespace xmonkey
