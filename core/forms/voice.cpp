// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include <algorithm>
#include <utility>

namespace tallowby {

Voice::Voice(Platform& platform) : platform_(platform) {}

void Voice::say(const std::string& window, const std::vector<std::string>& files, bool onScreen) {
    if (!on_ || files.empty()) return;
    Phrase phrase{window, files, moment_};
    std::erase_if(offScreen_, [&](const Phrase& p) { return p.window == window; });
    // Said into a window nobody sees, it would tell the child nothing; it
    // waits for the window and leaves what is heard now alone.
    if (!onScreen) {
        offScreen_.push_back(std::move(phrase));
        return;
    }
    speak(std::move(phrase));
}

void Voice::setLanguage(std::string_view code) {
    folder_ = code == "en" ? std::string() : std::string(code) + '/';
}

void Voice::speak(Phrase phrase) {
    if (cueSounding_) {
        waiting_ = std::move(phrase);
        return;
    }
    waiting_ = {};
    speaking_ = std::move(phrase);
    // The path is made as the phrase is heard, so that one that waited
    // through a change of language is said in the new one.
    std::string folder = platform_.programDirectory();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += "voice/" + folder_;
    std::vector<std::string> paths;
    for (const std::string& file : speaking_.files)
        paths.push_back(folder + file);
    platform_.speak(paths);
}

void Voice::silence() {
    waiting_ = {};
    if (!speaking_.files.empty()) platform_.stopSpeaking();
    speaking_ = {};
}

void Voice::windowShown(const std::string& window) {
    auto it = std::find_if(offScreen_.begin(), offScreen_.end(),
                           [&](const Phrase& p) { return p.window == window; });
    if (it == offScreen_.end()) return;
    Phrase phrase = std::move(*it);
    offScreen_.erase(it);
    speak(std::move(phrase));
}

void Voice::newMoment() {
    ++moment_;
    waiting_ = {};
}

void Voice::cueStarted() {
    // What waits goes on waiting, now for this cue; what was cut off waits
    // with it, so that a number word picked up is heard whole after the drop,
    // unless the child has moved on since it was said.
    if (!speaking_.files.empty()) {
        platform_.stopSpeaking();
        if (speaking_.moment == moment_) waiting_ = std::move(speaking_);
        speaking_ = {};
    }
    cueSounding_ = true;
}

void Voice::cueEnded() {
    cueSounding_ = false;
    if (!waiting_.files.empty()) speak(std::exchange(waiting_, {}));
}

void Voice::phraseEnded() {
    speaking_ = {};
}

void Voice::windowGone(const std::string& window) {
    std::erase_if(offScreen_, [&](const Phrase& p) { return p.window == window; });
    if (window == speaking_.window || window == waiting_.window) silence();
}

void Voice::setOn(bool on) {
    if (!on) {
        silence();
        offScreen_.clear();
    }
    on_ = on;
}

} // namespace tallowby
