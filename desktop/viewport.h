// SPDX-License-Identifier: GPL-3.0-or-later
// Where a form stands in its window: twips to pixels and back; full screen
// the scale and offset that fit the form to the screen, centred on a border;
// windowed on a screen too small for it, the scale that lets the window and
// its frame fit. The core works in twips; this is the one place they meet
// pixels.
#pragma once

#include <QMargins>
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
    // Windowed: the largest scale up to 1 at which the form, with the frame
    // the window manager puts round it, fits the area (the screen's
    // available part), and the window's size at a scale: the whole pixels
    // the form covers.
    static qreal windowedScale(QSize formSize, QSize area, const QMargins& frame);
    static QSize windowedSize(QSize formSize, qreal scale);
    // Whole pixels of a twip position, as the window draws it.
    static QRect pixels(const Rect& twips);
    // The whole pixels that a rectangle of fractional pixels covers entirely.
    static QRect covered(const QRectF& r);

    // Full screen, the form is fitted to the window's size; windowed it
    // stands at the window's corner at the windowed scale (1, its own size,
    // unless the screen is too small).
    void layOut(bool fullScreen, QSize windowSize, qreal windowedScale = 1.0);
    bool fullScreen() const { return fullScreen_; }
    // Whether the form is drawn through a scale: full screen, or windowed on
    // a small screen. The painter and the input then take the same path.
    bool scaled() const { return fullScreen_ || fit_.scale != 1.0; }
    QSize formSize() const { return formSize_; }
    QSize windowSize() const { return windowSize_; }
    qreal scale() const { return fit_.scale; }
    QPointF offset() const { return fit_.offset; }
    const Fit& current() const { return fit_; }

    // The form's pixels as they stand in the window: the same windowed,
    // scaled and moved past the border full screen.
    QRect toWindow(const QRect& formPixels) const;
    // Window pixels as twips of the form.
    QPointF toTwips(const QPointF& windowPixels) const;
    // Where the form is drawn inside the window: the whole pixels it covers.
    // Past its scaled edge, a pixel it covers only in part is border.
    QRect contentRect() const;
    // Whether a window position reaches the form: full screen, the border
    // reaches nothing.
    bool onForm(const QPointF& windowPixels) const;
    // Repaint area in the window for a rectangle of the form's pixels.
    QRect damageArea(const QRect& formPixels) const;

  private:
    QSize formSize_; // in pixels, as windowed
    QSize windowSize_;
    bool fullScreen_ = false;
    Fit fit_;
};

} // namespace tallowby
