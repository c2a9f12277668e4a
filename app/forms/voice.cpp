// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include "forms.h"

namespace tallowby {

Voice::Voice(Platform& platform, TimerClock& clock) : platform_(platform), clock_(clock) {}

void Voice::say(const std::string& window, const std::vector<std::string>& files) {
    if (!on_ || files.empty()) return;
    std::string folder = platform_.programDirectory();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += "voice/";
    std::vector<std::string> paths;
    for (const std::string& file : files)
        paths.push_back(folder + file);
    window_ = window;
    if (cueSounding_)
        waiting_ = std::move(paths);
    else
        speak(std::move(paths));
}

void Voice::speak(std::vector<std::string> paths) {
    waiting_.clear();
    speaking_ = true;
    platform_.speak(paths);
}

void Voice::silence() {
    waiting_.clear();
    if (speaking_) platform_.stopSpeaking();
    speaking_ = false;
}

void Voice::cueStarted(int soundingMs) {
    // What waits goes on waiting, now for this cue.
    if (speaking_) platform_.stopSpeaking();
    speaking_ = false;
    cueSounding_ = true;
    clock_.stopTimer(kCueEndTimer);
    clock_.startTimer(kCueEndTimer, soundingMs);
}

void Voice::cueEnded() {
    clock_.stopTimer(kCueEndTimer);
    cueSounding_ = false;
    if (!waiting_.empty()) speak(std::move(waiting_));
}

void Voice::windowGone(const std::string& window) {
    if (window == window_) silence();
}

void Voice::setOn(bool on) {
    if (!on) silence();
    on_ = on;
}

} // namespace tallowby
