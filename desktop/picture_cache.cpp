// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_cache.h"

#include "core/catalogue.h"

#include <QFile>
#include <QImage>

namespace tallowby {
namespace {

// Not QPixmap::load: that keeps a copy in QPixmapCache, which would hold on
// to every picture after we let it go. Converted here to the format the
// pixmap would choose (opaque unless a pixel is not), so that this work is
// done where the decoding is, on whichever thread, and the pixmap copies
// nothing.
QImage read(const std::string& resource) {
    QImage image(QString::fromStdString(resource));
    if (image.isNull() || !image.hasAlphaChannel())
        return std::move(image).convertToFormat(QImage::Format_RGB32);
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return image;
    }
    return std::move(image).convertToFormat(QImage::Format_RGB32);
}

QPixmap toPixmap(QImage image) {
    const qreal ratio = image.devicePixelRatio();
    QPixmap pm = QPixmap::fromImage(std::move(image));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace

QImage PictureCache::decode(std::string_view asset, bool sharp) {
    const PictureAsset* entry = findPicture(asset);
    if (!entry) return {};
    if (sharp) {
        const std::string path2x = pictureResource2x(*entry);
        if (QFile::exists(QString::fromStdString(path2x))) {
            QImage image = read(path2x);
            if (!image.isNull()) {
                image.setDevicePixelRatio(2.0);
                return image;
            }
        }
    }
    return read(pictureResource(*entry));
}

const QPixmap& PictureCache::pixmap(std::string_view asset, qreal devicePixelRatio) {
    if (auto it = own_.find(asset); it != own_.end()) return it->second;
    const bool sharp = devicePixelRatio > 1.0;
    std::pair<std::string, bool> key{std::string(asset), sharp};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    return cache_[key] = toPixmap(decode(asset, sharp));
}

void PictureCache::adopt(std::string_view asset, bool sharp, QImage image) {
    std::pair<std::string, bool> key{std::string(asset), sharp};
    if (own_.contains(asset) || cache_.contains(key)) return;
    cache_[key] = toPixmap(std::move(image));
}

void PictureCache::insert(std::string_view asset, QPixmap pixmap) {
    own_[std::string(asset)] = pixmap;
}

void PictureCache::keepOnly(const std::set<std::string, std::less<>>& keep) {
    std::erase_if(cache_, [&](const auto& entry) { return !keep.contains(entry.first.first); });
}

bool PictureCache::holds(std::string_view asset) const {
    return own_.contains(asset) || cache_.contains(std::pair<std::string, bool>{asset, false}) ||
           cache_.contains(std::pair<std::string, bool>{asset, true});
}

bool PictureCache::holds(std::string_view asset, bool sharp) const {
    return cache_.contains(std::pair<std::string, bool>{asset, sharp});
}

} // namespace tallowby
