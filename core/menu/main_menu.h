// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/activities/registry.h"
#include "core/forms/forms.h"
#include "core/windows.h"

namespace tallowby::main_menu {

// The menu's widgets by what they do; the table in main_menu.cpp keeps the
// game's names.
inline constexpr const char* kWindow = kMenuWindow;
inline constexpr const char* kAbout = "Image6";
inline constexpr const char* kExit = "Image2";
inline constexpr const char* kOutcomes = "Label1"; // "Outcome N1": opens info
inline constexpr const char* kFullScreen = "FullScreen";
inline constexpr const char* kVoiceOn = "VoiceOn"; // shown while the voice speaks
inline constexpr const char* kVoiceOff = "VoiceOff";
inline constexpr const char* kLanguage = "Language"; // opens the list of languages
inline constexpr const char* kBackground = "Image1";
// The activity bars top to bottom, and the timers that slide them.
inline constexpr const char* kTopBar = "Image3";
inline constexpr const char* kSecondBar = "Image4";
inline constexpr const char* kThirdBar = "Image5";
inline constexpr const char* kBottomBar = "Image7";
inline constexpr const char* kTopBarSlide = "movetimer";
inline constexpr const char* kSecondBarSlide = "movetimer2";
inline constexpr const char* kThirdBarSlide = "movetimer3";
inline constexpr const char* kBottomBarSlide = "movetimer4";
// The bars in the registry's order: the i-th activity takes the i-th bar and
// its slide; an activity beyond them has no bar, and the menu shows nothing
// of it.
struct Bar {
    const char* picture;
    const char* slide;
};
inline constexpr Bar kBars[] = {
    {kTopBar, kTopBarSlide},
    {kSecondBar, kSecondBarSlide},
    {kThirdBar, kThirdBarSlide},
    {kBottomBar, kBottomBarSlide},
};
// Hidden: the slide's countdown, shared by every bar sliding at once.
inline constexpr const char* kSlideCountdown = "timelbl";
// Hidden and off the window: the game's field for a carried question key.
inline constexpr const char* kSavedKey = "savtxt";

FormDef definition();
// The bar that opens this activity of the registry's list; nullptr when the
// menu has no bar for it.
const char* barOf(const Activity& activity);
// The voice on or off for this run, and the menu's toggle showing which.
void setVoice(Forms& app, bool on);

} // namespace tallowby::main_menu
