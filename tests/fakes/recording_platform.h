// SPDX-License-Identifier: GPL-3.0-or-later
// A Platform that plays nothing and opens nothing, but remembers both, and
// hands out scripted random values before falling back to the real generator.
#pragma once

#include "core/catalogue.h"
#include "core/forms/platform.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallowby::testing {

class RecordingPlatform : public Platform {
  public:
    // Each cue sounds as long as its file, cueLateMs later than asked, and
    // ends with a word to the engine unless the next cue cut it off.
    void playSound(const std::string& path) override {
        sounds.push_back(path);
        hear("cue " + fileName(path));
        if (!after) return;
        const std::size_t cue = sounds.size();
        int ms = 0;
        for (const Cue& c : cue::kEvery)
            if (c.file == fileName(path)) ms = c.soundingMs;
        after(cueLateMs + ms, [this, cue] {
            if (cue == sounds.size()) soundEnded(Sound::Cue);
        });
    }
    // A phrase speaks as long as its files, and ends with a word to the
    // engine unless it was silenced or replaced first.
    void speak(const std::vector<std::string>& paths) override {
        spoken.push_back(paths);
        std::string line = "say";
        long long ms = 0;
        for (const std::string& path : paths) {
            line += " " + phraseName(path);
            ms += phraseLengthMs(fileName(path)); // as long in every language: a test has no other
        }
        hear(line);
        const std::size_t phrase = ++phrasesStarted_;
        if (after)
            after(ms, [this, phrase] {
                if (phrase == phrasesStarted_) soundEnded(Sound::Phrase);
            });
    }
    void stopSpeaking() override {
        ++silenced;
        ++phrasesStarted_; // what was speaking ends without a word
        hear("stop");
    }
    void openAddress(const std::string& window, const std::string& address) override {
        addresses.emplace_back(window, address);
    }
    float randomFraction() override {
        ++randomDraws;
        if (!scripted.empty()) {
            float r = scripted.front();
            scripted.pop_front();
            return r;
        }
        return generator.next();
    }
    std::string programDirectory() override { return "/opt/tallowby"; }
    void toggleFullScreen() override { ++fullScreenToggles; }
    bool hasFullScreen() override { return fullScreenExists; }
    void offerLanguages(const std::string& window, const std::string& widget) override {
        languageOffers.push_back(window + "." + widget);
    }

    std::vector<std::string> sounds;              // full paths, in the order played
    std::vector<std::vector<std::string>> spoken; // each phrase's parts, full paths
    int silenced = 0;
    // Cues, phrases and silencings in the order they came, by file name:
    // "cue startup.wav", "say picking-picked-3.wav picking-answer-was-5.wav", "stop".
    std::vector<std::string> heard;
    std::vector<long long> heardAt; // ms on the clock that `now` reads, for each line
    std::function<long long()> now;
    // Runs an event this many ms from now on the test's clock; without it
    // no cue ever ends.
    std::function<void(long long, std::function<void()>)> after;
    int cueLateMs = 0;
    std::vector<std::pair<std::string, std::string>> addresses;
    std::deque<float> scripted;
    int randomDraws = 0;
    int fullScreenToggles = 0;
    std::vector<std::string> languageOffers; // "window.widget" that asked, each time
    bool fullScreenExists = true;
    RandomSource generator;

    // How long a phrase file speaks: its length, which ends where its speech
    // dies away (the files keep no silence after it).
    static long long phraseLengthMs(const std::string& file) {
        static constexpr std::pair<std::string_view, int> kLengths[] = {
#include "catalogue_phrase_lengths.inc"
        };
        for (const auto& [name, ms] : kLengths)
            if (name == file) return ms;
        return 0;
    }

  private:
    std::size_t phrasesStarted_ = 0;

    void hear(std::string line) {
        heard.push_back(std::move(line));
        heardAt.push_back(now ? now() : 0);
    }
    static std::string fileName(const std::string& path) {
        return path.substr(path.find_last_of('/') + 1);
    }
    // A phrase by its name in the voice folder: "de/number-5.wav" for another
    // language's.
    static std::string phraseName(const std::string& path) {
        const std::size_t folder = path.rfind("/voice/");
        return folder == std::string::npos ? fileName(path) : path.substr(folder + 7);
    }
};

} // namespace tallowby::testing
