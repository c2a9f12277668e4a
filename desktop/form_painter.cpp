// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_painter.h"

#include "core/forms/form.h"
#include "core/forms/keyboard.h"
#include "core/session.h"
#include "picture_cache.h"
#include "viewport.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace tallowby {
namespace {

// A shape is drawn as a rounded frame this far outside its box (form pixels).
constexpr int kFrameMargin = 4;
constexpr int kFrameWidth = 2;
constexpr qreal kFrameRadius = 7;

QRect framed(const QRect& box) {
    return box.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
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

// How far from the form the border fades from the form's own edge into its
// softened copy (logical pixels): far enough that the eye follows the
// picture on, near enough that nothing small at the edge is drawn out.
constexpr int kFade = 32;

// A line of pixels softened along itself: twice a running mean, so that
// nothing small on it is left, and the broad shades are.
std::vector<QRgb> softened(std::vector<QRgb> line, int radius) {
    const int n = static_cast<int>(line.size());
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<QRgb> out(line.size());
        int r = 0, g = 0, b = 0;
        auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, n - 1))]; };
        for (int i = -radius; i <= radius; ++i) {
            r += qRed(at(i));
            g += qGreen(at(i));
            b += qBlue(at(i));
        }
        const int width = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            out[static_cast<std::size_t>(i)] = qRgb(r / width, g / width, b / width);
            const QRgb gone = at(i - radius), come = at(i + radius + 1);
            r += qRed(come) - qRed(gone);
            g += qGreen(come) - qGreen(gone);
            b += qBlue(come) - qBlue(gone);
        }
        line = std::move(out);
    }
    return line;
}

// One side of the border from a line of pixels along the form's edge (a
// column when vertical, else a row): the line beside its softened copy, the
// line nearer the form, and the softened copy alone.
std::pair<QImage, QImage> edgeStrips(const QImage& line, bool vertical, bool edgeFirst) {
    const int count = vertical ? line.height() : line.width();
    std::vector<QRgb> own(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        own[static_cast<std::size_t>(i)] = vertical ? line.pixel(0, i) : line.pixel(i, 0);
    const std::vector<QRgb> soft = softened(own, std::max(1, count / 12));
    QImage both = vertical ? QImage(2, count, QImage::Format_RGB32) : QImage(count, 2, QImage::Format_RGB32);
    QImage alone = vertical ? QImage(1, count, QImage::Format_RGB32) : QImage(count, 1, QImage::Format_RGB32);
    const int edge = edgeFirst ? 0 : 1;
    for (int i = 0; i < count; ++i) {
        const QRgb c = own[static_cast<std::size_t>(i)], b = soft[static_cast<std::size_t>(i)];
        if (vertical) {
            both.setPixel(edge, i, c);
            both.setPixel(1 - edge, i, b);
            alone.setPixel(0, i, b);
        } else {
            both.setPixel(i, edge, c);
            both.setPixel(i, 1 - edge, b);
            alone.setPixel(i, 0, b);
        }
    }
    return {both, alone};
}

} // namespace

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

namespace {

// Lines the text takes at this font in a box this wide, and its widest.
QSize laidOut(const QFont& font, const QString& text, int width, int flags) {
    const QFontMetrics metrics(font);
    const QRect r = metrics.boundingRect(QRect(0, 0, width, 100000), flags, text);
    return {r.width(), static_cast<int>(std::lround(r.height() / qreal(std::max(1, metrics.lineSpacing()))))};
}

} // namespace

FittedText fitText(const QFont& font, const QString& text, const QString& english, QSize box, int flags) {
    if (text == english) return {font, true};
    const QSize own = laidOut(font, english, box.width(), flags);
    const int widest = std::max(box.width(), own.width());
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int smallest = static_cast<int>(std::ceil(pixels * kSmallestFit));
    QFont fitted = font;
    for (int size = pixels; size >= smallest; --size) {
        fitted.setPixelSize(size);
        const QSize drawn = laidOut(fitted, text, box.width(), flags);
        // One line where the English is one; else as many as the box holds.
        const int room =
            own.height() <= 1
                ? 1
                : std::max(own.height(), box.height() / std::max(1, QFontMetrics(fitted).lineSpacing()));
        if (drawn.height() <= room && drawn.width() <= widest) return {fitted, true};
    }
    return {fitted, false};
}

QFont FormPainter::fittedFont(const QFont& font, const QString& text, const QString& english, QSize box,
                              int flags) {
    if (text == english) return font;
    const QString key = QStringList{font.key(), text, QString::number(box.width()),
                                    QString::number(box.height()), QString::number(flags)}
                            .join(QChar(0x1f));
    const auto kept = fitted_.constFind(key);
    if (kept != fitted_.constEnd()) return *kept;
    return *fitted_.insert(key, fitText(font, text, english, box, flags).font);
}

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
    return border(palette, ratio).plain;
}

const FormPainter::Border& FormPainter::border(const QPalette& palette, qreal ratio) {
    if (border_) return *border_;
    Border b;
    b.plain = palette.window().color();
    if (!form_) return border_.emplace(std::move(b));
    // The still pictures that reach the form's edges: the background, and
    // what makes it up at an edge (a strip of ground below the sky).
    // Pictures a child acts on are not part of it, wherever they stand.
    const QRect whole(QPoint(), view_.formSize());
    const qreal pictureRatio = view_.scale() * ratio;
    std::vector<int> still;
    const auto& widgets = form_->widgets();
    for (int i = static_cast<int>(widgets.size()) - 1; i >= 0; --i) {
        const WidgetDef& d = *widgets[i].def;
        if (d.kind != WidgetKind::Picture || !form_->showsWidget(i) || d.click || d.mouseDown || d.mouseUp ||
            d.mouseMove)
            continue;
        const QPixmap& pm = pictures_.pixmap(d.picture, pictureRatio);
        const QRect box = Viewport::pixels(widgets[i].rect);
        const QRect drawn = d.stretch ? box : QRect(box.topLeft(), pm.deviceIndependentSize().toSize());
        if (!pm.isNull() && drawn.intersects(whole) && !whole.adjusted(1, 1, -1, -1).contains(drawn))
            still.push_back(i);
    }
    if (still.empty()) return border_.emplace(std::move(b));
    // The form's outermost line of device pixels at each edge, as those
    // pictures draw it there: the border's first line is the very same.
    const QRect content = view_.contentRect();
    const QSize pixels = (QSizeF(content.size()) * ratio).toSize();
    const qreal one = 1 / ratio;
    const struct {
        QPointF at;
        QSize size;
        bool vertical, edgeFirst;
    } lines[4] = {
        {content.topLeft(), {1, pixels.height()}, true, false},
        {content.topLeft(), {pixels.width(), 1}, false, false},
        {QPointF(content.right() + 1 - one, content.top()), {1, pixels.height()}, true, true},
        {QPointF(content.left(), content.bottom() + 1 - one), {pixels.width(), 1}, false, true},
    };
    long long r = 0, g = 0, bl = 0, n = 0;
    for (int side = 0; side < 4; ++side) {
        QImage line(lines[side].size, QImage::Format_RGB32);
        line.fill(b.plain);
        QPainter q(&line);
        q.scale(ratio, ratio);
        q.translate(view_.offset() - lines[side].at);
        q.scale(view_.scale(), view_.scale());
        q.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i : still) {
            const WidgetState& w = widgets[i];
            const QPixmap& pm = pictures_.pixmap(w.def->picture, pictureRatio);
            const QRect box = Viewport::pixels(w.rect);
            if (w.def->stretch)
                q.drawPixmap(box, pm);
            else
                q.drawPixmap(box.topLeft(), pm);
        }
        q.end();
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x) {
                const QRgb c = line.pixel(x, y);
                r += qRed(c);
                g += qGreen(c);
                bl += qBlue(c);
                ++n;
            }
        std::tie(b.sides[side], b.soft[side]) = edgeStrips(line, lines[side].vertical, lines[side].edgeFirst);
    }
    if (n > 0) b.plain = QColor(int(r / n), int(g / n), int(bl / n));
    return border_.emplace(std::move(b));
}

void FormPainter::paintBorder(QPainter& p, const QRegion& region, const QPalette& palette, qreal ratio) {
    const QRect content = view_.contentRect();
    const QRegion outside = region - QRegion(content);
    if (outside.isEmpty()) return;
    const Border& b = border(palette, ratio);
    for (const QRect& r : outside)
        p.fillRect(r, b.plain);
    // Each side beside the form, as long as the form's edge, out to the
    // window's edge; a pixel the form covers only in part is the border's.
    const QSize window = view_.windowSize();
    const int right = content.right() + 1, bottom = content.bottom() + 1;
    const QRect places[4] = {
        QRect(0, content.top(), content.left(), content.height()),
        QRect(content.left(), 0, content.width(), content.top()),
        QRect(right, content.top(), window.width() - right, content.height()),
        QRect(content.left(), bottom, content.width(), window.height() - bottom),
    };
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int side = 0; side < 4; ++side) {
        const QRect place = places[side];
        if (b.sides[side].isNull() || place.isEmpty() || !outside.intersects(place)) continue;
        // The fade next to the form, the softened line beyond it.
        const bool vertical = side % 2 == 0, before = side < 2;
        const int across = vertical ? place.width() : place.height(), fade = std::min(across, kFade);
        QRect near = place, far;
        if (vertical) {
            near.setLeft(before ? place.right() + 1 - fade : place.left());
            near.setWidth(fade);
            far = before ? place.adjusted(0, 0, -fade, 0) : place.adjusted(fade, 0, 0, 0);
        } else {
            near.setTop(before ? place.bottom() + 1 - fade : place.top());
            near.setHeight(fade);
            far = before ? place.adjusted(0, 0, 0, -fade) : place.adjusted(0, fade, 0, 0);
        }
        p.drawImage(near, b.sides[side]);
        if (!far.isEmpty()) p.drawImage(far, b.soft[side]);
    }
    p.restore();
}

void FormPainter::paint(QPainter& p, const QRegion& region, const QPalette& palette, qreal ratio) {
    p.setClipRegion(region);
    const bool fullScreen = view_.fullScreen();
    // Full screen, or windowed on a screen too small for the form: the
    // form is drawn through its scale, the same way either way.
    const bool scaled = view_.scaled();
    if (scaled) {
        paintBorder(p, region, palette, ratio);
        // Nothing of the form reaches the border, as nothing reaches past a
        // window's edge.
        p.setClipRect(view_.contentRect(), Qt::IntersectClip);
        p.translate(view_.offset());
        p.scale(view_.scale(), view_.scale());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    // From here on in the form's pixels; text and lines are drawn at the
    // scaled size, pictures in their sharp variant when that is finer.
    // Full screen, an opaque background over all of the form leaves none of
    // this to be seen: 5 M pixels not filled on a 3840 x 2160 screen.
    if (!scaled || !backgroundCoversForm(ratio))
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
            const int flags = Qt::TextWordWrap | Qt::AlignTop | alignment(w.def->align);
            const QString text = QString::fromStdString(session_.translation().shown(w.text));
            const QFont font = fittedFont(labelFont(w.def->font, def.font), text,
                                          QString::fromStdString(w.text), box.size(), flags);
            // Lines beyond the height are cut off; a capital's accent (Č, É),
            // which may stand a hair above the font's ascent, is not.
            const int accents = static_cast<int>(std::ceil(0.1 * QFontInfo(font).pixelSize()));
            p.setClipRect(box.adjusted(0, -accents, 0, 0), Qt::IntersectClip);
            p.setFont(font);
            p.setPen(qcolour(w.def->colour));
            p.drawText(box, flags, text);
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
            {
                const int flags = Qt::AlignCenter | Qt::TextWordWrap;
                const QString text = QString::fromStdString(session_.translation().shown(w.text));
                p.setFont(fittedFont(p.font(), text, QString::fromStdString(w.text), box.size(), flags));
                p.drawText(box, flags, text);
            }
            break;
        default:
            break;
        }
    }
    if (const FocusView focus = session_.keyboard().focus(*form_); focus.ring)
        paintRing(p, Viewport::pixels(*focus.ring), session_.keyboard().holding());
}

} // namespace tallowby
