// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a loaded form from its live state, back to front: pictures, labels,
// shapes and buttons, the keyboard's focus ring, and full screen the border
// around the form, which carries the background's own edge on out.
#pragma once

#include "backdrop.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>

#include <optional>
#include <utility>

class QPainter;
class QPalette;
class QRegion;

namespace tallowby {

class Form;
class Session;
struct Font;
class PictureCache;
class Viewport;
struct Rect;

// A label's font: its own, else its window's, else the application's.
QFont labelFont(const std::optional<Font>& own, const std::optional<Font>& window);

// A translation as large as it fits where its English fits: on one line
// where the English is one line, else on no more lines than the box holds
// (or the English takes), and no wider than the box (or the English, where
// that is wider already). Shrunk a pixel at a time, to
// no less than kSmallestFit of its size; its own font where it fits, and
// for the English itself. `fits` is false where even the smallest does not.
inline constexpr double kSmallestFit = 0.8;
struct FittedText {
    QFont font;
    bool fits;
};
FittedText fitText(const QFont& font, const QString& text, const QString& english, QSize box, int flags);

class FormPainter {
  public:
    // form: the window's own pointer to its form, null once unloaded.
    FormPainter(PictureCache& pictures, const Form* const& form, const Viewport& view, const Session& session)
        : pictures_(pictures), form_(form), view_(view), session_(session) {}

    // Paints the region (window pixels) of a window of this palette.
    void paint(QPainter& p, const QRegion& region, const QPalette& palette, qreal devicePixelRatio);

    // The window's area a widget's rectangle covers as drawn: a shape's
    // frame stands outside its box.
    QRect damageArea(bool shape, const Rect& twips) const;
    // The window's area the focus ring round that rectangle covers.
    QRect ringArea(const Rect& twips) const;

    // The border's plain colour full screen (its corners, and all of it
    // without a background), sampled once per screen size.
    QColor borderColour(const QPalette& palette, qreal devicePixelRatio);
    // The scale changed: sample the border again.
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
    // A text's font as fitText fits it, kept for a translated text: a
    // repaint (each move of a drag) would otherwise measure it afresh.
    QFont fittedFont(const QFont& font, const QString& text, const QString& english, QSize box, int flags);
    // The border where the region reaches past the form.
    void paintBorder(QPainter& p, const QRegion& region, const QPalette& palette, qreal devicePixelRatio);

    // Beside each edge of the form the border shows the background's pixels
    // along that edge drawn out to the screen's edge, fading into a softened
    // copy of them: the background seems to go on, with no line where the
    // form ends, and nothing small at the edge is smeared across the border.
    struct Border {
        QColor plain;
        // Left, top, right, bottom: two columns (or rows) of pixels as long
        // as the form's edge, the edge's own and their softened copy, the
        // edge's own nearer the form; and the softened copy alone.
        QImage sides[4];
        QImage soft[4];
    };

    PictureCache& pictures_;
    const Form* const& form_;
    const Viewport& view_;
    const Session& session_;
    const Border& border(const QPalette& palette, qreal devicePixelRatio);
    std::optional<Border> border_;
    std::optional<Backdrop> backdrop_;
    QHash<QString, QFont> fitted_; // by font, text, box and alignment
};

} // namespace tallowby
