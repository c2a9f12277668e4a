// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewport.h"

#include "core/forms/form.h"

#include <algorithm>
#include <cmath>

namespace tallowby {
namespace {

constexpr float kTwipsPerPixel = 15.0f;
// A scaled edge that falls on a whole pixel but for the rounding of the
// scale's division still covers that pixel.
constexpr qreal kEdgeSlack = 1e-6;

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

qreal Viewport::windowedScale(QSize form, QSize area, const QMargins& frame) {
    if (form.isEmpty()) return 1.0;
    const QSize room = area.shrunkBy(frame);
    if (room.isEmpty()) return 1.0; // no screen to speak of: as it always was
    return std::min({1.0, room.width() / qreal(form.width()), room.height() / qreal(form.height())});
}

QSize Viewport::windowedSize(QSize form, qreal scale) {
    if (scale == 1.0) return form;
    return covered(QRectF(QPointF(), QSizeF(form) * scale)).size();
}

QRect Viewport::covered(const QRectF& r) {
    const int left = static_cast<int>(std::ceil(r.left() - kEdgeSlack));
    const int top = static_cast<int>(std::ceil(r.top() - kEdgeSlack));
    const int right = static_cast<int>(std::floor(r.right() + kEdgeSlack));
    const int bottom = static_cast<int>(std::floor(r.bottom() + kEdgeSlack));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect Viewport::pixels(const Rect& r) {
    int left = toPixels(r.left), top = toPixels(r.top);
    return QRect(left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top);
}

void Viewport::layOut(bool fullScreen, QSize windowSize, qreal windowedScale) {
    fullScreen_ = fullScreen;
    windowSize_ = windowSize;
    fit_ = fullScreen ? fit(formSize_, windowSize) : Fit{windowedScale, QPointF()};
}

QRect Viewport::toWindow(const QRect& r) const {
    if (!scaled()) return r;
    return QRectF(fit_.offset + QPointF(r.topLeft()) * fit_.scale, QSizeF(r.size()) * fit_.scale)
        .toAlignedRect();
}

QPointF Viewport::toTwips(const QPointF& at) const {
    return (at - fit_.offset) / fit_.scale * kTwipsPerPixel;
}

QRect Viewport::contentRect() const {
    if (!scaled()) return QRect(QPoint(), formSize_);
    // A pixel the form covers only in part would show whatever lay there
    // before: the border paints it instead.
    return covered(QRectF(fit_.offset, QSizeF(formSize_) * fit_.scale));
}

bool Viewport::onForm(const QPointF& at) const {
    return !fullScreen_ || QRectF(contentRect()).contains(at);
}

QRect Viewport::damageArea(const QRect& r) const {
    // Smooth scaling reaches a little past a picture's edges.
    return scaled() ? toWindow(r).adjusted(-1, -1, 1, 1) : r;
}

} // namespace tallowby
