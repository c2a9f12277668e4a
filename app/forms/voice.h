// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: short spoken phrases on a channel of their own, beside the six
// cues, which keep every rule they have. A phrase never talks over a cue: one
// said while a cue sounds waits for the platform's word that the cue's sound
// is over. A cue never swallows a phrase either: one still speaking when a
// cue starts falls silent and is said again, whole, once the cue is over. A
// new phrase takes the place of the one speaking or waiting. Each phrase belongs to a window and
// ends with it; one said for a window that is not on screen waits until the
// window is shown. Off, the voice says nothing and the cues play on.
#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace tallowby {

class Voice {
  public:
    explicit Voice(Platform& platform);

    // Files of the voice folder beside the program, said as one phrase of
    // this window, which is on screen or not.
    void say(const std::string& window, const std::vector<std::string>& files, bool onScreen);
    void windowShown(const std::string& window);
    void windowGone(const std::string& window);
    void cueStarted();
    // The cue it waited for is no longer heard.
    void cueEnded();
    // The phrase speaking has been heard to its end.
    void phraseEnded();

    bool on() const { return on_; }
    void setOn(bool on);

  private:
    struct Phrase {
        std::string window;
        std::vector<std::string> paths;
    };
    void speak(Phrase phrase);
    void silence();

    Platform& platform_;
    bool on_ = true;
    bool cueSounding_ = false;
    std::string window_;                // whose phrase speaks or waits for the cue
    std::vector<std::string> speaking_; // paths of the phrase being heard, if any
    std::vector<std::string> waiting_;  // paths of the phrase that waits for the cue
    std::vector<Phrase> offScreen_;     // the latest phrase of each window not on screen
};

} // namespace tallowby
