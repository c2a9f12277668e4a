// SPDX-License-Identifier: GPL-3.0-or-later
// Where a form stands in its window: twips to pixels and back, and full
// screen the scale and offset that fit the form to the screen, centred on a
// border. The core works in twips; this is the one place they meet pixels.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

namespace tallowby {

struct Rect;

// Where a form of some size stands full screen on a screen of another
// (logical pixels): the largest scale that fits, centred.
struct Fit {
    qreal scale = 1.0;
    QPointF offset;
};

class Viewport {
  public:
    explicit Viewport(QSize formSize) : formSize_(formSize) {}

    static Fit fit(QSize formSize, QSize screen);
    // Whole pixels of a twip position, as the window draws it.
    static QRect pixels(const Rect& twips);

    // Full screen, the form is fitted to the window's size; windowed it
    // stands at its own size at the window's corner.
    void layOut(bool fullScreen, QSize windowSize);
    bool fullScreen() const { return fullScreen_; }
    QSize formSize() const { return formSize_; }
    qreal scale() const { return fit_.scale; }
    QPointF offset() const { return fit_.offset; }
    const Fit& current() const { return fit_; }

    // The form's pixels as they stand in the window: the same windowed,
    // scaled and moved past the border full screen.
    QRect toWindow(const QRect& formPixels) const;
    // Window pixels as twips of the form.
    QPointF toTwips(const QPointF& windowPixels) const;
    // Where the form is drawn inside the window.
    QRect contentRect() const;
    // Whether a window position reaches the form: full screen, the border
    // reaches nothing.
    bool onForm(const QPointF& windowPixels) const;
    // Repaint area in the window for a rectangle of the form's pixels.
    QRect damageArea(const QRect& formPixels) const;

  private:
    QSize formSize_; // in pixels, as windowed
    bool fullScreen_ = false;
    Fit fit_;
};

} // namespace tallowby
