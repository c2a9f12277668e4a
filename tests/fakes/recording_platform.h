// SPDX-License-Identifier: GPL-3.0-or-later
// A Platform that plays nothing and opens nothing, but remembers both, and
// hands out scripted random values before falling back to the real generator.
#pragma once

#include "app/forms/platform.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tallowby::testing {

class RecordingPlatform : public Platform {
  public:
    void playSound(const std::string& path) override {
        sounds.push_back(path);
        hear("cue " + fileName(path));
    }
    void speak(const std::vector<std::string>& paths) override {
        spoken.push_back(paths);
        std::string line = "say";
        for (const std::string& path : paths)
            line += " " + fileName(path);
        hear(line);
    }
    void stopSpeaking() override {
        ++silenced;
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

    std::vector<std::string> sounds; // full paths, in the order played
    std::vector<std::vector<std::string>> spoken; // each phrase's parts, full paths
    int silenced = 0;
    // Cues, phrases and silencings in the order they came, by file name:
    // "cue startup.wav", "say picked-3.wav answer-was-5.wav", "stop".
    std::vector<std::string> heard;
    std::vector<long long> heardAt; // ms on the clock that `now` reads, for each line
    std::function<long long()> now;
    std::vector<std::pair<std::string, std::string>> addresses;
    std::deque<float> scripted;
    int randomDraws = 0;
    int fullScreenToggles = 0;
    RandomSource generator;

  private:
    void hear(std::string line) {
        heard.push_back(std::move(line));
        heardAt.push_back(now ? now() : 0);
    }
    static std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
};

} // namespace tallowby::testing
