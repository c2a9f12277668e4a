// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewport.h"

#include "core/forms/form.h"

#include <algorithm>
#include <cmath>

namespace tallowby {
namespace {

constexpr float kTwipsPerPixel = 15.0f;

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

} // namespace

Fit Viewport::fit(QSize form, QSize screen) {
    if (form.isEmpty()) return {};
    const qreal scale =
        std::min(screen.width() / qreal(form.width()), screen.height() / qreal(form.height()));
    return {scale, QPointF(std::round((screen.width() - form.width() * scale) / 2),
                           std::round((screen.height() - form.height() * scale) / 2))};
}

QRect Viewport::pixels(const Rect& r) {
    int left = toPixels(r.left), top = toPixels(r.top);
    return QRect(left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top);
}

void Viewport::layOut(bool fullScreen, QSize windowSize) {
    fullScreen_ = fullScreen;
    fit_ = fullScreen ? fit(formSize_, windowSize) : Fit{};
}

QRect Viewport::toWindow(const QRect& r) const {
    if (!fullScreen_) return r;
    return QRectF(fit_.offset + QPointF(r.topLeft()) * fit_.scale, QSizeF(r.size()) * fit_.scale)
        .toAlignedRect();
}

QPointF Viewport::toTwips(const QPointF& at) const {
    return (at - fit_.offset) / fit_.scale * kTwipsPerPixel;
}

QRect Viewport::contentRect() const {
    return toWindow(QRect(QPoint(), formSize_));
}

bool Viewport::onForm(const QPointF& at) const {
    return !fullScreen_ || QRectF(contentRect()).contains(at);
}

QRect Viewport::damageArea(const QRect& r) const {
    // Smooth scaling reaches a little past a picture's edges.
    return fullScreen_ ? toWindow(r).adjusted(-1, -1, 1, 1) : r;
}

} // namespace tallowby
