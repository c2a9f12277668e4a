// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps one FormWindow per loaded form in step with the engine.
#pragma once

#include "core/forms/forms.h"
#include "core/forms/keyboard.h"
#include "core/session.h"
#include "form_window.h"
#include "picture_cache.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

#include <future>
#include <map>
#include <optional>
#include <vector>

namespace tallowby {

class FormWindow;

class FrontEnd : public FormsObserver, public KeyboardObserver {
  public:
    explicit FrontEnd(Session& session);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The window of a loaded form, or nullptr.
    FormWindow* window(const std::string& form) const;
    PictureCache& pictures() { return pictures_; }
    Keyboard& keyboard() { return keyboard_; }

    // Every window of the game full screen or windowed, for this run: those
    // loaded later open the same way. F11 in any window toggles it.
    void setFullScreen(bool on);
    void toggleFullScreen() { setFullScreen(!fullScreen_); }
    // The game's texts in this language from now on, in every open window.
    void setLanguage(const Language& language);
    // Every language by its own name, the one playing ticked, in a menu that
    // opens over the window's widget; the one picked is set. Mouse, finger,
    // keys (arrows, Enter, Esc) and a screen reader work it as any menu.
    void offerLanguages(const std::string& window, const std::string& widget);
    QMenu* languageMenu() const { return languageMenu_; }
    bool fullScreen() const { return fullScreen_; }

    // Full screen, a window that will be shown soon has its pictures
    // decoded and its background scaled on another thread meanwhile.
    void formComing(const FormDef& def) override;
    // Whether that work is still going on (for tests and benchmarks).
    bool warmingUp() const { return warming_.valid(); }

    void formLoaded(const Form& form) override;
    void formShown(const Form& form) override;
    void formUnloaded(const Form& form) override;
    void captionChanged(const Form& form) override;
    void widgetChanged(const Form& form, int index, const Rect& before) override;
    void programEnded() override;
    void focusChanged(const Form& form, const FocusView& before) override;

  private:
    // Lets go of the pictures that no loaded window shows.
    void releaseUnusedPictures();
    // Takes in what the other thread made, waiting for it if need be.
    void collectWarmUp();

    struct WarmUp {
        std::string window;
        bool sharp = false;
        std::vector<std::pair<std::string, QImage>> pictures;
        std::optional<Backdrop> backdrop;
    };
    std::future<WarmUp> warming_;
    // The window being got ready, its pictures kept until it loads, and its
    // backdrop until then too.
    std::string coming_;
    std::optional<Backdrop> comingBackdrop_;

    Session& session_;
    Forms& forms_;
    PictureCache pictures_;
    Keyboard& keyboard_;
    QObject context_; // queued calls to us die with us
    bool releaseQueued_ = false;
    QPointer<QMenu> languageMenu_;
    bool fullScreen_ = false;
    struct Entry {
        QPointer<FormWindow> window;
        bool placed = false; // centred once per load, when first shown windowed
    };
    std::map<std::uint64_t, Entry> windows_;
};

} // namespace tallowby
