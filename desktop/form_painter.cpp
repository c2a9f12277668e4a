// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_painter.h"

#include "core/forms/form.h"
#include "core/forms/keyboard.h"
#include "picture_cache.h"
#include "viewport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegion>

#include <cmath>

namespace tallowby {
namespace {

// A shape is drawn as a rounded frame this far outside its box (form pixels).
constexpr int kFrameMargin = 4;
constexpr int kFrameWidth = 2;
constexpr qreal kFrameRadius = 7;

QRect framed(const QRect& box) {
    return box.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

QFont labelFont(const std::optional<Font>& own, const std::optional<Font>& window) {
    QFont font = QGuiApplication::font();
    const std::optional<Font>& chosen = own ? own : window;
    if (chosen) {
        font.setFamily(QString::fromStdString(chosen->family));
        // Sizes are points at 96 dots per inch: 9 pt is 12 px, 12 pt is 16 px.
        font.setPixelSize(static_cast<int>(std::lround(chosen->points * 96.0f / 72.0f)));
        font.setBold(chosen->bold);
    }
    return font;
}

int alignment(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QColor qcolour(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// The focus ring stands just outside the widget, so it never covers what it
// surrounds: a light band inside a dark one, seen on light and dark pictures
// alike. The light band turns orange while a picture is held.
constexpr int kRingBand = 2;
QRect ringOuter(const QRect& widget) {
    return widget.adjusted(-2 * kRingBand, -2 * kRingBand, 2 * kRingBand, 2 * kRingBand);
}
void fillBand(QPainter& p, const QRect& outer, const QColor& colour) {
    const int w = kRingBand, inner = outer.height() - 2 * w;
    p.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
    p.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
    p.fillRect(QRect(outer.left(), outer.top() + w, w, inner), colour);
    p.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, inner), colour);
}
void paintRing(QPainter& p, const QRect& widget, bool holding) {
    fillBand(p, ringOuter(widget), QColor(20, 24, 82));
    fillBand(p, widget.adjusted(-kRingBand, -kRingBand, kRingBand, kRingBand),
             holding ? QColor(255, 160, 0) : QColor(Qt::white));
}

// The colour of a picture's outermost pixels, so that a border around it
// looks like more of its own edge.
QColor edgeColour(const QImage& image) {
    const int w = image.width(), h = image.height();
    if (w == 0 || h == 0) return {};
    long long r = 0, g = 0, b = 0, n = 0;
    auto add = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        r += qRed(c);
        g += qGreen(c);
        b += qBlue(c);
        ++n;
    };
    for (int x = 0; x < w; ++x) {
        add(x, 0);
        add(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        add(0, y);
        add(w - 1, y);
    }
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

} // namespace

QRect FormPainter::damageArea(bool shape, const Rect& r) const {
    const QRect box = Viewport::pixels(r);
    return view_.damageArea(shape ? framed(box) : box);
}

QRect FormPainter::ringArea(const Rect& r) const {
    return view_.damageArea(ringOuter(Viewport::pixels(r)));
}

int FormPainter::backgroundWidget() const {
    if (!form_) return -1;
    for (int i = static_cast<int>(form_->widgets().size()) - 1; i >= 0; --i) {
        const WidgetState& w = form_->widgets()[i];
        if (w.def->kind == WidgetKind::Picture && form_->showsWidget(i) && w.rect.left <= 0 &&
            w.rect.top <= 0)
            return i;
    }
    return -1;
}

bool FormPainter::backgroundCoversForm(qreal ratio) {
    const int i = backgroundWidget();
    if (i < 0) return false;
    const WidgetState& w = form_->widgets()[i];
    const QPixmap& pm = pictures_.pixmap(w.def->picture, view_.scale() * ratio);
    if (pm.isNull() || pm.hasAlphaChannel()) return false;
    const QRect box = Viewport::pixels(w.rect);
    const QRect drawn = w.def->stretch ? box : QRect(box.topLeft(), pm.deviceIndependentSize().toSize());
    return drawn.contains(QRect(QPoint(), view_.formSize()));
}

bool FormPainter::paintBackdrop(QPainter& p, int index, qreal ratio) {
    if (!backdrop_ || index != backgroundWidget()) return false;
    const WidgetState& w = form_->widgets()[index];
    const QImage picture =
        pictures_.pixmap(w.def->picture, view_.scale() * ratio).toImage(); // shares its pixels
    const std::optional<Backdrop> want = backdropFor(w.def->picture, Viewport::pixels(w.rect), w.def->stretch,
                                                     picture, view_.formSize(), view_.current(), ratio);
    // Made for another size or place: of no use any more. None is made here:
    // that would cost more than drawing the picture scaled.
    if (!want || !backdrop_->sameAs(*want)) {
        backdrop_.reset();
        return false;
    }
    backdrop_->image.setDevicePixelRatio(ratio);
    p.save();
    p.resetTransform();
    p.drawImage(backdrop_->target.topLeft(), backdrop_->image);
    p.restore();
    return true;
}

QColor FormPainter::borderColour(const QPalette& palette, qreal ratio) {
    if (border_) return *border_;
    QColor colour = palette.window().color();
    if (const int i = backgroundWidget(); i >= 0) {
        const QPixmap& pm = pictures_.pixmap(form_->widgets()[i].def->picture, view_.scale() * ratio);
        if (!pm.isNull()) colour = edgeColour(pm.toImage());
    }
    border_ = colour;
    return colour;
}

void FormPainter::paint(QPainter& p, const QRegion& region, const QPalette& palette, qreal ratio) {
    p.setClipRegion(region);
    const bool fullScreen = view_.fullScreen();
    if (fullScreen) {
        const QRect content = view_.contentRect();
        for (const QRect& r : region - QRegion(content))
            p.fillRect(r, borderColour(palette, ratio));
        // Nothing of the form reaches the border, as nothing reaches past a
        // window's edge.
        p.setClipRect(content, Qt::IntersectClip);
        p.translate(view_.offset());
        p.scale(view_.scale(), view_.scale());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // From here on in the form's pixels; text and lines are drawn at the
    // scaled size, pictures in their sharp variant when that is finer.
    // Full screen, an opaque background over all of the form leaves none of
    // this to be seen: 5 M pixels not filled on a 3840 x 2160 screen.
    if (!fullScreen || !backgroundCoversForm(ratio))
        p.fillRect(QRect(QPoint(), view_.formSize()), palette.window());
    if (!form_) return;
    const qreal pictureRatio = view_.scale() * ratio;
    const FormDef& def = form_->definition();
    const auto& widgets = form_->widgets();
    // Back to front: the table lists the frontmost widget first.
    for (int i = static_cast<int>(widgets.size()) - 1; i >= 0; --i) {
        if (!form_->showsWidget(i)) continue;
        const WidgetState& w = widgets[i];
        const QRect box = Viewport::pixels(w.rect);
        const QRect drawn = w.def->kind == WidgetKind::Shape ? framed(box) : box;
        if (!region.intersects(view_.damageArea(drawn))) continue;
        switch (w.def->kind) {
        case WidgetKind::Picture: {
            if (fullScreen && paintBackdrop(p, i, ratio)) break;
            const QPixmap& pm = pictures_.pixmap(w.def->picture, pictureRatio);
            if (w.def->stretch)
                p.drawPixmap(box, pm);
            else
                p.drawPixmap(box.topLeft(), pm);
            break;
        }
        case WidgetKind::Label: {
            if (w.def->opaque) p.fillRect(box, qcolour(w.def->background));
            p.save();
            p.setClipRect(box, Qt::IntersectClip); // lines beyond the height are cut off
            p.setFont(labelFont(w.def->font, def.font));
            p.setPen(qcolour(w.def->colour));
            p.drawText(box, Qt::TextWordWrap | Qt::AlignTop | alignment(w.def->align),
                       QString::fromStdString(w.text));
            p.restore();
            break;
        }
        case WidgetKind::Shape: {
            // A rounded frame round the box, with room for the words that the
            // game places at its very corner ("Results:").
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(qcolour(w.def->colour), kFrameWidth));
            p.setBrush(Qt::NoBrush);
            const qreal inset = kFrameWidth / 2.0;
            p.drawRoundedRect(QRectF(framed(box)).adjusted(inset, inset, -inset, -inset), kFrameRadius,
                              kFrameRadius);
            p.restore();
            break;
        }
        case WidgetKind::Button:
            p.setPen(Qt::black);
            p.setBrush(palette.button());
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(w.text));
            break;
        default:
            break;
        }
    }
    if (const FocusView focus = keyboard_.focus(*form_); focus.ring)
        paintRing(p, Viewport::pixels(*focus.ring), keyboard_.holding());
}

} // namespace tallowby
