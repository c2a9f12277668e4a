// SPDX-License-Identifier: GPL-3.0-or-later
// One top-level window per loaded form: paints the form's widget table and
// hands the mouse and the finger to the engine. It holds no game state.
// Windowed it has the form's own size; full screen it fills its screen and
// draws the form at the largest scale that fits, centred on a plain border.
#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QTouchEvent;

namespace tallowby {

class Form;
class Forms;
class Keyboard;
class PictureCache;
struct FocusView;
struct Rect;

class FormWindow : public QWidget {
  public:
    FormWindow(Forms& forms, const Form& form, PictureCache& pictures, Keyboard& keyboard);

    // The form was unloaded: forget it before the window goes away.
    void detach() { form_ = nullptr; }
    // Repaint what a widget covered and covers now.
    // Widget index changed from this rectangle: repaint where it was and is.
    void damage(int index, const Rect& before);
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

    // Whole pixels of a twip position, as the window draws it.
    static QRect pixels(const Rect& twips);
    // The form's pixels as they stand in the window: the same windowed,
    // scaled and moved past the border full screen.
    QRect toWindow(const QRect& formPixels) const;
    // Window pixels as twips of the form.
    QPointF toTwips(const QPointF& windowPixels) const;
    // Where the form is drawn inside the window, and at what scale.
    QRect contentRect() const;
    qreal scale() const { return scale_; }
    QColor borderColour();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is the game's
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    enum class Pointer { Press, Move, Release };
    // Hands a pointer event to the engine in twips: `button` is the one that
    // went down or up, `buttons` those held during a move.
    void forward(Pointer kind, const QPointF& at, int button, int buttons, bool shift);
    void touch(QTouchEvent* event);
    void layOut();
    // Repaint area in the window for a rectangle of the form's pixels.
    QRect damageArea(const QRect& formPixels) const;
    // A shape is drawn as a rounded frame this far outside its box (form pixels).
    static constexpr int kFrameMargin = 4;
    static constexpr int kFrameWidth = 2;
    static constexpr qreal kFrameRadius = 7;
    static QRect framed(const QRect& box);

    Forms& forms_;
    const Form* form_;
    std::string name_;
    PictureCache& pictures_;
    Keyboard& keyboard_;
    QSize formSize_; // in pixels, as windowed
    bool fullScreen_ = false;
    qreal scale_ = 1.0;
    QPointF offset_; // of the form inside the window
    std::optional<QRect> windowedGeometry_;
    std::optional<QColor> border_;
    std::function<void()> toggle_;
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
