// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: short spoken phrases on a channel of their own, beside the six
// cues, which keep every rule they have. A phrase never talks over a cue: one
// said while a cue sounds waits for the platform's word that the cue's sound
// is over. A cue never swallows a phrase either: one still speaking when a
// cue starts falls silent and is said again, whole, once the cue is over. A
// new phrase takes the place of the one speaking or waiting. Each phrase belongs to a window and
// ends with it; one said for a window that is not on screen waits until the
// window is shown. Each phrase also belongs to a moment of play, begun by the
// child's latest press: once the child acts again, a phrase of an older
// moment is neither said again after a cue that cut it nor said late after
// one it waited for, since what it spoke of has passed (a bar's name once the
// bar is clicked, a number word once the next numeral is picked up); what the
// new press says takes its place. Off, the voice says nothing and the cues
// play on.
#pragma once

#include "platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

class Voice {
  public:
    explicit Voice(Platform& platform);

    // Files of the voice folder beside the program, said as one phrase of
    // this window, which is on screen or not.
    void say(const std::string& window, const std::vector<std::string>& files, bool onScreen);
    void windowShown(const std::string& window);
    // The child acts anew (a press of the pointer, a finger or a key on
    // something that answers it): what the voice still owes for older
    // moments is dropped, and what speaks now is not said again once cut.
    void newMoment();
    void windowGone(const std::string& window);
    void cueStarted();
    // The cue it waited for is no longer heard.
    void cueEnded();
    // The phrase speaking has been heard to its end.
    void phraseEnded();

    // The language the phrases are said in, by its translation's code: the
    // voice folder's own files for English ("en"), its <code>/ folder for
    // any other. From the next phrase heard.
    void setLanguage(std::string_view code);

    bool on() const { return on_; }
    void setOn(bool on);

  private:
    struct Phrase {
        std::string window;
        std::vector<std::string> files; // in the voice folder
        unsigned moment = 0;
    };
    void speak(Phrase phrase);
    void silence();

    Platform& platform_;
    bool on_ = true;
    std::string folder_; // the language's, inside the voice folder
    bool cueSounding_ = false;
    unsigned moment_ = 0;           // counts the child's presses
    Phrase speaking_;               // the phrase being heard: no files when none
    Phrase waiting_;                // the phrase that waits for the cue: no files when none
    std::vector<Phrase> offScreen_; // the latest phrase of each window not on screen
};

} // namespace tallowby
