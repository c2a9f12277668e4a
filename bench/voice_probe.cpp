// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks phrases through the real platform, as the game does, and tells when
// each speak() was called, on the clock that tests/e2e/listen.py stamps what the
// sound server plays with (CLOCK_MONOTONIC). The first phrase of a run pays
// for making the voice's output; the others find it made.
//
//   voice_probe COUNT GAP_MS FILE.wav [FILE.wav...]
//       speaks the files as one phrase COUNT times, GAP_MS apart, and prints
//       one line "speak_ns=N" for each, then "read_join_us=N": the time to
//       read and join the phrase's files once more, without playing them
#include "desktop/clip.h"
#include "desktop/qt_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: voice_probe COUNT GAP_MS FILE.wav [FILE.wav...]\n");
        return 2;
    }
    tallowby::quietenHandledConditions();
    QApplication application(argc, argv);
    const int count = std::stoi(argv[1]), gap = std::stoi(argv[2]);
    const std::vector<std::string> files(argv + 3, argv + argc);
    tallowby::QtPlatform platform;
    int spoken = 0;
    QTimer next;
    next.setInterval(gap);
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (spoken == count) {
            QElapsedTimer t;
            t.start();
            const bool read = tallowby::readPhrase(files).has_value();
            std::printf("read_join_us=%lld\n", read ? t.nsecsElapsed() / 1000 : -1LL);
            std::fflush(stdout);
            QApplication::quit();
            return;
        }
        ++spoken;
        const long long at = monotonicNs();
        platform.speak(files);
        std::printf("speak_ns=%lld\n", at);
        std::fflush(stdout);
    });
    next.start();
    QApplication::exec();
    tallowby::endProgram(0);
}
