// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: short spoken phrases on a channel of their own, beside the six
// cues, which keep every rule they have. A phrase never talks over a cue: one
// said while a cue sounds waits for its end, and a cue that starts silences
// the phrase. A new phrase takes the place of the one speaking or waiting.
// Each phrase belongs to a window and ends with it. Off, the voice says
// nothing and the cues play on.
#pragma once

#include "platform.h"

#include <string>
#include <vector>

namespace tallowby {

class TimerClock;

class Voice {
  public:
    Voice(Platform& platform, TimerClock& clock);

    // Files of the voice folder beside the program, said as one phrase.
    void say(const std::string& window, const std::vector<std::string>& files);
    void cueStarted(int soundingMs);
    void windowGone(const std::string& window);
    // The cue it waited for has ended.
    void cueEnded();

    bool on() const { return on_; }
    void setOn(bool on);

  private:
    void speak(std::vector<std::string> paths);
    void silence();

    Platform& platform_;
    TimerClock& clock_;
    bool on_ = true;
    bool cueSounding_ = false;
    std::string window_;                  // whose phrase speaks or waits
    bool speaking_ = false;               // a phrase was started and not stopped
    std::vector<std::string> waiting_;    // paths of the phrase that waits for a cue
};

} // namespace tallowby
