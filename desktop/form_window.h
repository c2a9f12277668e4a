// SPDX-License-Identifier: GPL-3.0-or-later
// One top-level window per loaded form. It holds no game state: it owns and
// wires the three parts that do the work, and does what only the window can
// (its geometry, full screen on and off, closing, activation):
// - Viewport (viewport.h): twips and pixels, the full-screen fit;
// - FormPainter (form_painter.h): the form's widgets, backdrop, focus ring
//   and border;
// - InputAdapter (input_adapter.h): mouse, finger and keys to the engine.
// Windowed it has the form's own size, or where the screen's available area
// is too small for that and the frame round it, the largest scale that fits
// (a school netbook's 1024 x 600); full screen it fills its screen and draws
// the form at the largest scale that fits, centred on a border.
#pragma once

#include "form_painter.h"
#include "input_adapter.h"
#include "viewport.h"

#include <QColor>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QScreen;

namespace tallowby {

class Form;
class Forms;
class Keyboard;
class PictureCache;
class Session;
struct FocusView;
struct Rect;

class FormWindow : public QWidget {
  public:
    FormWindow(Session& session, const Form& form, PictureCache& pictures);

    // One made ahead: kept if it is what the next paint needs.
    void adoptBackdrop(Backdrop backdrop) { painter_.adoptBackdrop(std::move(backdrop)); }
    // The backdrop kept for repaints, if any.
    const std::optional<Backdrop>& backdrop() const { return painter_.backdrop(); }

    // The form was unloaded: forget it before the window goes away.
    void detach() { form_ = nullptr; }
    // Widget index changed from this rectangle: repaint where it was and is.
    void damage(int index, const Rect& before);
    // Centred in its screen's available area, at the size that fits there,
    // its frame inside the area.
    void centreOnScreen();
    // Full screen on or off. Leaving it puts the window back where it stood
    // when it went full screen, if it had been placed then.
    void setFullScreen(bool on, bool remember = true);
    bool isFullScreenMode() const { return fullScreen_; }
    // What F11 does: the front end switches every window at once.
    void setFullScreenToggle(std::function<void()> toggle) { toggle_ = std::move(toggle); }
    // The keyboard focus moved or its ring did: repaint both rings and tell
    // a screen reader which widget has the focus now.
    void focusMoved(const FocusView& before);

    const Form* form() const { return form_; }
    Keyboard& keyboard() const { return keyboard_; }
    // A text of the game as this run's language shows it.
    QString shown(std::string_view english) const;
    // The language changed: the title and every text again.
    void retranslate();

    // Whole pixels of a twip position, as the window draws it.
    static QRect pixels(const Rect& twips) { return Viewport::pixels(twips); }
    // The form's pixels as they stand in the window: the same windowed,
    // scaled and moved past the border full screen.
    QRect toWindow(const QRect& formPixels) const { return view_.toWindow(formPixels); }
    // Window pixels as twips of the form.
    QPointF toTwips(const QPointF& windowPixels) const { return view_.toTwips(windowPixels); }
    // Where the form is drawn inside the window, and at what scale.
    QRect contentRect() const { return view_.contentRect(); }
    qreal scale() const { return view_.scale(); }
    QColor borderColour() { return painter_.borderColour(palette(), devicePixelRatioF()); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { input_.mousePress(event); }
    // A quick second click is still a press to a child.
    void mouseDoubleClickEvent(QMouseEvent* event) override { input_.mousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { input_.mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { input_.mouseRelease(event); }
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is the game's
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void layOut();
    // The windowed scale chosen again for the window's screen and frame;
    // windowed, the window takes its size, and its frame is kept inside the
    // area. True if the scale changed.
    bool fitToScreen();
    // The frame round the window as the window manager draws it, or as it
    // was round a window shown before, or room for a usual one.
    QMargins frame() const;
    // Once shown, the window manager has said what frame it gave us.
    void learnFrame();
    // Moves the window so that its frame stands inside the area.
    void keepInside(const QRect& area);
    QScreen* currentScreen() const;

    Forms& forms_;
    const Session& session_;
    const Form* form_; // null once unloaded; the parts below read it here
    std::string name_;
    Keyboard& keyboard_;
    bool fullScreen_ = false;
    qreal windowedScale_ = 1.0;
    QMargins fittedFrame_; // the frame that scale made room for
    std::optional<QRect> windowedGeometry_;
    std::function<void()> toggle_;
    Viewport view_;
    FormPainter painter_;
    InputAdapter input_;
};

} // namespace tallowby
