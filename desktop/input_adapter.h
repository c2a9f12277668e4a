// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a window's mouse, finger and keys into the engine's input: pointer
// events in twips of the form and the game's keys, for the Session.
// Full screen the border reaches nothing.
#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>
#include <string>

class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

namespace tallowby {

class Form;
class Session;
class Viewport;

class InputAdapter {
  public:
    // form: the window's own pointer to its form, null once unloaded (a
    // handler the input runs may unload it on the way).
    InputAdapter(Session& session, std::string name, const Form* const& form, const Viewport& view)
        : session_(session), name_(std::move(name)), form_(form), view_(view) {}

    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void touch(QTouchEvent* event);
    // A game key (Tab, arrows, Enter, Space) goes to the keyboard: true if
    // it was one. window: asked of the window system which buttons are down.
    bool key(QKeyEvent* event, WId window);

  private:
    enum class Pointer { Press, FingerDown, Move, Release };
    // Hands a pointer event to the engine in twips: `button` is the one that
    // went down or up, `buttons` those held during a move or down as a
    // press arrives.
    void forward(Pointer kind, const QPointF& at, int button, int buttons, bool shift);

    Session& session_;
    std::string name_;
    const Form* const& form_;
    const Viewport& view_;
    // Buttons whose press reached the engine: their moves and release follow
    // them there wherever the pointer goes, as the engine's capture expects.
    int forwardedButtons_ = 0;
    int borderButtons_ = 0; // pressed on the border: they reach nothing
    // The finger that plays, from its touch to its lift; other fingers of
    // the same touch are ignored.
    std::optional<int> finger_;
    bool fingerPlays_ = false; // false: it touched the border, reaching nothing
    QPointF fingerAt_;
};

} // namespace tallowby
