// SPDX-License-Identifier: GPL-3.0-or-later
// What the game needs from the world outside it. The Qt front end provides
// the real one; tests use a recording one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tallowby {

class Platform {
  public:
    virtual ~Platform() = default;
    // Starts playing a WAV file in place of the cue still sounding, and
    // returns at once; a failure is silent. Once the cue's sound is over
    // (played out, or it could not play at all) the platform tells the
    // engine with soundEnded, later, from its own event loop; a cue cut off
    // by the next one ends without a word.
    virtual void playSound(const std::string& path) = 0;
    // Starts speaking a phrase made of these WAV files, played one after the
    // other as one utterance, in place of any phrase still speaking. Returns
    // at once; a failure is silent. The cues never wait for it. Once it has
    // been heard to its end (or could not be heard at all) the platform says
    // so with soundEnded, as for a cue; a phrase silenced or replaced ends
    // without a word.
    virtual void speak(const std::vector<std::string>& paths) = 0;
    // Silences the phrase that speaks, if any.
    virtual void stopSpeaking() = 0;
    // Opens a web address in the user's browser; never blocks, result ignored.
    virtual void openAddress(const std::string& window, const std::string& address) = 0;
    // Uniform in [0, 1), never 1.0; one generator for the whole program.
    virtual float randomFraction() = 0;
    // The folder that holds the program file.
    virtual std::string programDirectory() = 0;
    // Every window of the game between windowed and full screen, for this run.
    virtual void toggleFullScreen() = 0;
    // Whether there is a full screen to switch to: a browser may have none
    // (iPhone Safari), and then the menu shows no button for it.
    virtual bool hasFullScreen() { return true; }
    // Lets the adult pick the language the game plays in from every one it
    // has, listed by its own name, beside the window's widget that asked; the
    // front end sets the one picked (Session::setLanguage) for this run.
    virtual void offerLanguages(const std::string& window, const std::string& widget) = 0;

    enum class Sound { Cue, Phrase };
    // Who hears that a sound has ended: the engine, whose voice waits for
    // the cue as it is heard, however late the sound came.
    void onSoundEnded(std::function<void(Sound)> listener) { soundEnded_ = std::move(listener); }

  protected:
    void soundEnded(Sound sound) {
        if (soundEnded_) soundEnded_(sound);
    }

  private:
    std::function<void(Sound)> soundEnded_;
};

// The program's one random generator: a fixed start, never reseeded, so every
// run draws the same sequence.
class RandomSource {
  public:
    float next();

  private:
    unsigned long long state_ = 0x7A110B1ull;
};

} // namespace tallowby
