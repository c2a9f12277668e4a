// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random player for the real program, from outside: it starts the
// program on an X display run by a window manager and plays it with fake
// pointer and key events (XTest) and the window manager's own requests
// (close boxes, minimising, restoring, raising), as a child at the keyboard
// and mouse would. After every action it checks, from outside only:
//
//   - the program runs, unless EXIT or the close of its last window ended
//     it, and then its status was 0;
//   - it has printed nothing, on standard output or standard error;
//   - each title belongs to at most one window;
//   - each window keeps its size: the one it first showed windowed, or the
//     screen's in full screen; and it lies wholly on the screen;
//   - after a plain click on a menu bar, that activity's window is viewable
//     and in front within 2 s (unless another window came in front about
//     the click, or the menu was minimised: a banner or a new round that the
//     game's timers bring, or our own minimising still on its way, may have
//     met it instead);
//   - it answers: the window manager's ping (_NET_WM_PING, which the game's
//     windows list in WM_PROTOCOLS) comes back within 1 s, twice. The toolkit
//     answers it from the thread that runs the game, so a game stuck in a
//     handler does not answer; and the second answer comes only after the
//     events sent before the first ping were handled.
//
// A wrong state counts once it has lasted STATE_GRACE_MS: windows change
// size and stack order in several steps when they go full screen or reload.
//
//   x_monkey [--actions N] [--trace] SEEDS -- PROGRAM [ARGS...]
//
// SEEDS is a seed, a range "1-5" or a list "1,4,9". The same seed draws the
// same actions; where an action lands (which window is in front, where its
// pictures are) is read from the screen when it is made.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

constexpr double kStateGraceMs = 1500; // a wrong state must last this long to count
constexpr double kAnswerMs = 1000;     // the ping's answer
constexpr double kBarToFrontMs = 2000; // a bar's click to its window in front
constexpr double kStartMs = 30000;     // a start to the menu (a sanitized start is slow)
constexpr double kEndMs = 20000;       // no window left to the end (the leak check runs then)
constexpr double kMayEndMs = 10000;    // an action that may end the program, to its end
constexpr double kAboutClickMs = 300;  // a window that comes in front this soon after a click may have met it
constexpr int kTwips = 15;

const std::string kMenu = "Tallowby - MATH - Numbers 1-10";

struct TwipRect {
    int left, top, width, height;
};

// The windows a child sees, as their tables give them: caption, size, and
// the pictures worth aiming at (each activity's loudspeaker last). Only for
// aiming; nothing is judged by it.
struct Target {
    const char* caption;
    int width, height;
    std::vector<TwipRect> pictures;
};

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"Tallowby - MATH - Numbers 1-10",
         8835,
         7575,
         {{1800, 2880, 4800, 480},
          {1800, 3480, 4800, 480},
          {1800, 4080, 4800, 480},
          {1800, 4680, 4800, 480},
          {6360, 6360, 2310, 465},
          {240, 6375, 540, 540},
          {1020, 6375, 540, 540}}}, // full screen, the voice
        {"About Tallowby Rererezezado",
         6735,
         6075,
         {{1500, 4600, 3000, 300}, {1500, 5200, 3000, 200}, {2160, 5520, 2310, 465}}},
        {"Number Matching - Round",
         8850,
         7605,
         {{1680, 4320, 690, 585},
          {2760, 4320, 690, 585},
          {3840, 4320, 690, 585},
          {4920, 4320, 690, 585},
          {6000, 4320, 690, 585},
          {6240, 6960, 2550, 585},
          {5550, 1680, 600, 600}}},
        {"Level End", 7230, 2520, {{360, 1800, 2550, 585}, {4440, 240, 2550, 585}}},
        {"Message", 7215, 2520, {{2280, 1800, 2310, 465}}},
        {"Putting Numbers 1-10 In Order",
         8835,
         7980,
         {{0, 960, 1545, 2745},   {120, 3840, 840, 630},   {120, 4560, 840, 630},   {945, 3840, 840, 630},
          {960, 4560, 840, 630},  {1800, 3840, 840, 630},  {1800, 4560, 840, 630},  {2625, 3840, 840, 630},
          {2640, 4560, 840, 630}, {2760, 5640, 3315, 465}, {2760, 6240, 3315, 465}, {3450, 3840, 840, 630},
          {3480, 4560, 840, 630}, {4305, 3840, 840, 630},  {4320, 4560, 840, 630},  {4920, 1920, 480, 615},
          {5160, 3840, 840, 630}, {5160, 4560, 840, 630},  {5280, 1320, 405, 600},  {5520, 2160, 420, 630},
          {5760, 720, 300, 585},  {6000, 3840, 840, 630},  {6000, 4560, 840, 630},  {6240, 7320, 2550, 585},
          {6360, 1320, 480, 615}, {6480, 2160, 825, 615},  {6480, 480, 435, 630},   {6840, 3840, 840, 630},
          {6840, 4560, 840, 630}, {7200, 1200, 450, 630},  {7665, 3840, 840, 630},  {7680, 4560, 840, 630},
          {7800, 1800, 435, 630}, {7920, 960, 450, 615},   {3690, 240, 600, 600}}},
        {"Picking Numbers!",
         8820,
         9150,
         {{120, 6600, 4800, 1935}, {360, 6840, 555, 570},  {360, 7800, 555, 570},   {1320, 6840, 555, 570},
          {1320, 7800, 555, 570},  {1680, 2760, 555, 570}, {1800, 1680, 555, 570},  {2280, 6840, 555, 570},
          {2280, 7800, 555, 570},  {2760, 1080, 555, 570}, {3240, 6840, 555, 570},  {3240, 7800, 555, 570},
          {3360, 2280, 555, 570},  {3600, 5280, 990, 945}, {3790, 4440, 690, 585},  {4080, 6840, 555, 570},
          {4080, 7800, 555, 570},  {4200, 1080, 555, 570}, {4320, 2640, 555, 570},  {4560, 1800, 555, 570},
          {5160, 6360, 3315, 465}, {5280, 2520, 555, 570}, {5520, 8160, 2550, 585}, {6120, 1440, 555, 570},
          {6240, 5160, 2550, 585}, {6360, 2520, 555, 570}, {7950, 2250, 600, 600}}},
        {"Results", 7215, 2490, {{1680, 1800, 2550, 585}, {4560, 1800, 2550, 585}}},
        {"Complete The Sequence",
         8850,
         7995,
         {{0, 1200, 1545, 2745}, {6120, 7320, 2550, 585}, {7380, 855, 600, 600}}},
    };
    return all;
}

// The menu's bars, in its table's order, and the windows they open.
struct Bar {
    TwipRect rect;
    const char* opens;
};
constexpr Bar kBars[] = {
    {{1800, 2880, 4800, 480}, "Number Matching - Round"},
    {{1800, 3480, 4800, 480}, "Putting Numbers 1-10 In Order"},
    {{1800, 4080, 4800, 480}, "Complete The Sequence"},
    {{1800, 4680, 4800, 480}, "Picking Numbers!"},
};
constexpr TwipRect kExit = {6360, 6960, 2310, 465};

const Target* targetFor(const std::string& title) {
    for (const Target& t : targets())
        if (title.rfind(t.caption, 0) == 0) return &t;
    return nullptr;
}

// Number Matching counts its rounds in its title; it is one window all the same.
std::string titleKey(const std::string& title) {
    size_t end = title.size();
    while (end > 0 && title[end - 1] >= '0' && title[end - 1] <= '9')
        --end;
    while (end > 0 && title[end - 1] == ' ')
        --end;
    return end > 0 && end < title.size() ? title.substr(0, end) : title;
}

int ignoreErrors(Display*, XErrorEvent*) {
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

// The program under test, its output caught in pipes.
class Program {
  public:
    explicit Program(std::vector<std::string> command) : command_(std::move(command)) {}
    ~Program() { kill(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void start() {
        int out[2], err[2];
        if (pipe(out) != 0 || pipe(err) != 0) {
            std::perror("x_monkey: pipe");
            std::exit(2);
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (int fd : {out[0], out[1], err[0], err[1]})
                ::close(fd);
            std::vector<char*> argv;
            for (std::string& a : command_)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        out_ = out[0];
        err_ = err[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        fcntl(err_, F_SETFL, O_NONBLOCK);
        status_.reset();
    }

    pid_t pid() const { return pid_; }
    bool running() {
        if (pid_ <= 0 || status_) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
            return false;
        }
        return true;
    }
    // "status 0", "status 3", "signal 6"; empty while it runs.
    std::string ending() {
        if (running() || !status_) return {};
        if (WIFEXITED(*status_)) return "status " + std::to_string(WEXITSTATUS(*status_));
        return "signal " + std::to_string(WTERMSIG(*status_)) + " (" + strsignal(WTERMSIG(*status_)) + ")";
    }
    bool endedWell() { return !running() && status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

    // Whatever it has printed since last asked, on both.
    std::string printed() {
        std::string text;
        for (auto [fd, name] : {std::pair{out_, "stdout"}, std::pair{err_, "stderr"}}) {
            if (fd < 0) continue;
            std::string got;
            char buffer[4096];
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
                got.append(buffer, static_cast<size_t>(n));
            if (!got.empty()) text += std::string("on ") + name + ": " + got;
        }
        return text;
    }

    void kill() {
        if (running()) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        for (int* fd : {&out_, &err_})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        pid_ = 0;
    }
    void forget() { kill(); }

  private:
    std::vector<std::string> command_;
    pid_t pid_ = 0;
    int out_ = -1, err_ = -1;
    std::optional<int> status_;
};

struct Figures {
    long actions = 0, starts = 0, windowsOpened = 0, closeBoxes = 0, minimised = 0, restored = 0, raised = 0,
         exits = 0, endedByClose = 0, barChecks = 0, fullScreenToggles = 0, keys = 0, clicks = 0, drags = 0,
         clicksMet = 0; // EXITs and bar clicks that a window coming in front may have met, not judged
};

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
            if (const Win* menu = find(ws, kMenu); menu && !menu->iconic) break;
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
        if (held_.empty() && target && target->title == kMenu && front(ws) == target && !slideMayRun)
            for (const Bar& b : kBars)
                if (inRect(*target, *targetFor(kMenu), b.rect, x, y, 0.15)) opens = b.opens;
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
            const Win* menu = find(after, kMenu);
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
            const bool menuHasKeys = std::any_of(
                ws.begin(), ws.end(), [&](const Win& w) { return w.id == active && w.title == kMenu; });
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
        const Win* menu = find(ws, kMenu);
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
        const auto [x, y] = centre(m, *targetFor(kMenu), kExit);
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
        if (w && w->title == kMenu)
            for (const Bar& b : kBars)
                if (inRect(*w, *targetFor(kMenu), b.rect, x, y, -0.05)) lastSlide_ = Clock::now();
        if (w && w->title == kMenu && inRect(*w, *targetFor(kMenu), kExit, x, y, -0.05)) mayEnd_ = true;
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

std::vector<uint64_t> parseSeeds(const std::string& text) {
    std::vector<uint64_t> seeds;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = text.find(',', from);
        const std::string part =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const size_t dash = part.find('-');
        if (dash == std::string::npos) {
            seeds.push_back(std::stoull(part));
        } else {
            for (uint64_t s = std::stoull(part.substr(0, dash)); s <= std::stoull(part.substr(dash + 1)); ++s)
                seeds.push_back(s);
        }
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return seeds;
}

int usage() {
    std::fprintf(stderr, "usage: x_monkey [--actions N] [--trace] SEEDS -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    long actions = 300;
    bool trace = false;
    std::vector<uint64_t> seeds;
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--actions" && i + 1 < argc) {
            actions = std::atol(argv[++i]);
        } else if (a == "--trace") {
            trace = true;
        } else if (a == "--") {
            command.assign(argv + i + 1, argv + argc);
            break;
        } else {
            try {
                seeds = parseSeeds(a);
            } catch (const std::exception&) {
                return usage();
            }
        }
    }
    if (seeds.empty() || command.empty()) return usage();
    signal(SIGPIPE, SIG_IGN);
    // The replay is the same command through the script that made the screen.
    const char* prefix = std::getenv("X_MONKEY_REPLAY");
    std::string program;
    for (const std::string& c : command)
        program += " " + c;

    Desk screen;
    for (uint64_t seed : seeds) {
        Player player(screen, command, seed, trace);
        const auto begin = Clock::now();
        const std::optional<std::string> failure = player.play(actions);
        const Figures& f = player.figures();
        if (failure) {
            std::printf("FAIL seed %llu, action %ld: %s\nlast actions:\n",
                        static_cast<unsigned long long>(seed), f.actions, failure->c_str());
            for (const std::string& line : player.recent())
                std::printf("  %s\n", line.c_str());
            std::printf("replay: %s --actions %ld --trace %llu --%s\n", prefix ? prefix : "x_monkey",
                        f.actions, static_cast<unsigned long long>(seed), program.c_str());
            return 1;
        }
        std::printf(
            "seed %llu: %ld actions in %.1f s; %ld starts, %ld windows opened, %ld clicks, %ld drags, %ld "
            "keys, "
            "%ld full-screen toggles, %ld close boxes (%ld of the last window), %ld minimised, %ld restored, "
            "%ld raised, %ld EXITs, %ld bars followed to their window, %ld clicks met by a window coming in "
            "front (not judged)\n",
            static_cast<unsigned long long>(seed), f.actions, msSince(begin) / 1000, f.starts,
            f.windowsOpened, f.clicks, f.drags, f.keys, f.fullScreenToggles, f.closeBoxes, f.endedByClose,
            f.minimised, f.restored, f.raised, f.exits, f.barChecks, f.clicksMet);
        std::fflush(stdout);
    }
    return 0;
}
