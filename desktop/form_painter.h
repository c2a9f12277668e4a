// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a loaded form from its live state, back to front: pictures, labels,
// shapes and buttons, the keyboard's focus ring, and full screen the border
// around the form, in the colour of the background's own edge.
#pragma once

#include "backdrop.h"

#include <QColor>

#include <optional>
#include <utility>

class QPainter;
class QPalette;
class QRegion;

namespace tallowby {

class Form;
class Keyboard;
class PictureCache;
class Viewport;
struct Rect;

class FormPainter {
  public:
    // form: the window's own pointer to its form, null once unloaded.
    FormPainter(PictureCache& pictures, const Form* const& form, const Viewport& view,
                const Keyboard& keyboard)
        : pictures_(pictures), form_(form), view_(view), keyboard_(keyboard) {}

    // Paints the region (window pixels) of a window of this palette.
    void paint(QPainter& p, const QRegion& region, const QPalette& palette, qreal devicePixelRatio);

    // The window's area a widget's rectangle covers as drawn: a shape's
    // frame stands outside its box.
    QRect damageArea(bool shape, const Rect& twips) const;
    // The window's area the focus ring round that rectangle covers.
    QRect ringArea(const Rect& twips) const;

    // The border's colour full screen, sampled once per screen size.
    QColor borderColour(const QPalette& palette, qreal devicePixelRatio);
    // The scale changed: sample the border's colour again.
    void forgetBorder() { border_.reset(); }

    // One made ahead: kept if it is what the next paint needs.
    void adoptBackdrop(Backdrop backdrop) { backdrop_ = std::move(backdrop); }
    void dropBackdrop() { backdrop_.reset(); }
    // The backdrop kept for repaints, if any.
    const std::optional<Backdrop>& backdrop() const { return backdrop_; }

  private:
    // The backmost picture shown at the form's corner: its background; -1 if none.
    int backgroundWidget() const;
    // Whether that background is opaque and covers all of the form.
    bool backgroundCoversForm(qreal devicePixelRatio);
    // Draws the background widget from its backdrop where one was made
    // ahead for this very size; false where it is drawn as any picture.
    bool paintBackdrop(QPainter& p, int index, qreal devicePixelRatio);

    PictureCache& pictures_;
    const Form* const& form_;
    const Viewport& view_;
    const Keyboard& keyboard_;
    std::optional<QColor> border_;
    std::optional<Backdrop> backdrop_;
};

} // namespace tallowby
