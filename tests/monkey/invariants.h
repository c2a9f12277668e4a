// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold between any two events, however wildly the game is played.
// Each rule is one that only a real fault breaks: the game's quirks (two
// slides sharing the countdown, a question passing unanswered) keep them all.
#pragma once

#include "core/forms/forms.h"
#include "rules.h"
#include "tests/fakes/recording_platform.h"

#include <string>
#include <vector>

namespace tallowby::testing {

// The rules that the game's present state breaks, each as one line naming
// the window and the widgets; empty when all hold. Reads only: it never
// touches (and so never loads) a window.
std::vector<std::string> brokenInvariants(const Forms& app);

// The voice's rules over what the platform heard since the last look: no
// phrase starts while a cue sounds, none while the voice is off, and every
// phrase is one the voice has. Reads each line once.
class VoiceRules {
  public:
    std::vector<std::string> broken(const RecordingPlatform& platform, const Forms& app);

  private:
    std::size_t seen_ = 0;
    long long cueStart_ = 0;
    int cueMs_ = 0;
    std::string cue_;
};

} // namespace tallowby::testing
