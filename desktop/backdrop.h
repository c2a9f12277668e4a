// SPDX-License-Identifier: GPL-3.0-or-later
// The background full screen (the backmost picture at the form's corner),
// scaled once to the device pixels it covers: repaints copy it instead of
// scaling it smoothly again, and it can be made ahead, on another thread,
// while a bar slides towards its window.
#pragma once

#include "viewport.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

namespace tallowby {

struct FormDef;

struct Backdrop {
    std::string asset;
    QRect drawn; // where the picture is drawn, in the form's pixels
    Fit fit;
    QRect target; // the part the form shows, in the window's logical pixels
    QSize size;   // in device pixels
    QImage image; // that part, scaled and smoothed as the painter draws it
    bool sameAs(const Backdrop& o) const {
        return asset == o.asset && drawn == o.drawn && fit.scale == o.fit.scale &&
               fit.offset == o.fit.offset && target == o.target && size == o.size;
    }
};

// Where the picture drawn in box (form pixels) is a backdrop, or none where
// nothing needs scaling. picture: the image the picture cache gives.
std::optional<Backdrop> backdropFor(const std::string& asset, const QRect& box, bool stretch,
                                    const QImage& picture, QSize formSize, const Fit& fit,
                                    qreal devicePixelRatio);
// Fills in the backdrop's image from the picture's.
void scaleBackdrop(Backdrop& backdrop, const QImage& picture);
// The backmost picture at a table's corner: the background; -1 if none.
int backgroundIndex(const FormDef& def);

} // namespace tallowby
