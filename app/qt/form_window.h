// SPDX-License-Identifier: GPL-3.0-or-later
// One top-level window per loaded form: paints the form's widget table and
// hands the mouse and the finger to the engine. It holds no game state.
// Windowed it has the form's own size; full screen it fills its screen and
// draws the form at the largest scale that fits, centred on a plain border.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QTouchEvent;

namespace tallowby {

class Form;
class Forms;
struct FormDef;
class Keyboard;
class PictureCache;
struct FocusView;
struct Rect;

class FormWindow : public QWidget {
  public:
    FormWindow(Forms& forms, const Form& form, PictureCache& pictures, Keyboard& keyboard);

    // Where a form of this size stands full screen on a screen of that size
    // (logical pixels): the largest scale that fits, centred.
    struct Fit {
        qreal scale = 1.0;
        QPointF offset;
    };
    static Fit fit(QSize formSize, QSize screen);

    // The background full screen (the backmost picture at the form's
    // corner), scaled once to the device pixels it covers: repaints copy it
    // instead of scaling it smoothly again, and it can be made ahead, on
    // another thread, while a bar slides towards its window.
    struct Backdrop {
        std::string asset;
        QRect drawn; // where the picture is drawn, in the form's pixels
        Fit fit;
        QRect target; // the part the form shows, in the window's logical pixels
        QSize size;   // in device pixels
        QImage image; // that part, scaled and smoothed as paintEvent() draws it
        bool sameAs(const Backdrop& o) const {
            return asset == o.asset && drawn == o.drawn && fit.scale == o.fit.scale &&
                   fit.offset == o.fit.offset && target == o.target && size == o.size;
        }
    };
    // Where the picture drawn in box (form pixels) is a backdrop, or none
    // where nothing needs scaling. picture: the image pixmap() gives.
    static std::optional<Backdrop> backdropFor(const std::string& asset, const QRect& box, bool stretch,
                                               const QImage& picture, QSize formSize, const Fit& fit,
                                               qreal devicePixelRatio);
    // The backmost picture at a table's corner: the background; -1 if none.
    static int backgroundIndex(const FormDef& def);
    // Fills in the backdrop's image from the picture's.
    static void scaleBackdrop(Backdrop& backdrop, const QImage& picture);
    // One made ahead: kept if it is what the next paint needs.
    void adoptBackdrop(Backdrop backdrop);
    // The backdrop kept for repaints, if any.
    const std::optional<Backdrop>& backdrop() const { return backdrop_; }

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
    // The backmost picture shown at the form's corner: its background; -1 if none.
    int backgroundWidget() const;
    // Whether that background is opaque and covers all of the form.
    bool backgroundCoversForm();
    // Draws the background widget from its backdrop where one was made
    // ahead for this very size; false where it is drawn as any picture.
    bool paintBackdrop(QPainter& p, int index);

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
    std::optional<Backdrop> backdrop_;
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
