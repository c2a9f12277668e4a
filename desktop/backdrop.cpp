// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"

#include "core/forms/form_def.h"

#include <QPainter>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace tallowby {
namespace {

// An image of a whole screen's pixels in memory mapped for it alone: once
// let go it is given back to the system at once. From the allocator, a block
// of this size would stay with the process after it is freed (the allocator
// keeps blocks below its moving mmap threshold, 32 MB at most), as would
// one allocated on another thread, in that thread's arena.
QImage screenfulImage(QSize size, QImage::Format format) {
#if __has_include(<sys/mman.h>)
    const qsizetype line = qsizetype(size.width()) * 4, bytes = line * size.height();
    if (bytes > 0) {
        void* pixels = mmap(nullptr, static_cast<size_t>(bytes), PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pixels != MAP_FAILED) {
            struct Mapping {
                void* pixels;
                size_t bytes;
            };
            return QImage(
                static_cast<uchar*>(pixels), size.width(), size.height(), line, format,
                [](void* info) {
                    auto* mapping = static_cast<Mapping*>(info);
                    munmap(mapping->pixels, mapping->bytes);
                    delete mapping;
                },
                new Mapping{pixels, static_cast<size_t>(bytes)});
        }
    }
#endif
    return QImage(size, format);
}

} // namespace

int backgroundIndex(const FormDef& def) {
    for (int i = static_cast<int>(def.widgets.size()) - 1; i >= 0; --i) {
        const WidgetDef& w = def.widgets[i];
        if (w.kind == WidgetKind::Picture && w.left <= 0 && w.top <= 0) return i;
    }
    return -1;
}

std::optional<Backdrop> backdropFor(const std::string& asset, const QRect& box, bool stretch,
                                    const QImage& picture, QSize formSize, const Fit& fit,
                                    qreal devicePixelRatio) {
    if (picture.isNull()) return std::nullopt;
    // Where the picture is drawn, and the part of it the form shows.
    const QSizeF own = picture.deviceIndependentSize();
    const QRect drawn = stretch ? box : QRect(box.topLeft(), own.toSize());
    const QRect shown = drawn & QRect(QPoint(), formSize);
    if (shown.isEmpty() || drawn.isEmpty()) return std::nullopt;
    Backdrop b;
    b.asset = asset;
    b.drawn = drawn;
    b.fit = fit;
    // The whole pixels it covers, as the form's own (Viewport::contentRect).
    b.target = Viewport::covered(
        QRectF(fit.offset + QPointF(shown.topLeft()) * fit.scale, QSizeF(shown.size()) * fit.scale));
    b.size = (QSizeF(b.target.size()) * devicePixelRatio).toSize();
    // Drawn pixel for pixel already: nothing to keep.
    const QSizeF inPicture(shown.width() * picture.width() / qreal(drawn.width()),
                           shown.height() * picture.height() / qreal(drawn.height()));
    if (QSizeF(b.size) == inPicture) return std::nullopt;
    return b;
}

void scaleBackdrop(Backdrop& b, const QImage& picture) {
    // Drawn as the painter draws it, through the same transformation, so
    // that it is the very same pixels.
    b.image = screenfulImage(b.size, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
    if (picture.hasAlphaChannel()) b.image.fill(Qt::transparent);
    b.image.setDevicePixelRatio(qreal(b.size.width()) / b.target.width());
    QPainter p(&b.image);
    p.translate(-QPointF(b.target.topLeft()) + b.fit.offset);
    p.scale(b.fit.scale, b.fit.scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (b.drawn.size() == picture.deviceIndependentSize().toSize())
        p.drawImage(QPointF(b.drawn.topLeft()), picture);
    else
        p.drawImage(QRectF(b.drawn), picture);
}

} // namespace tallowby
