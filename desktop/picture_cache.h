// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures decoded from the compiled-in resources when a window first draws
// them, in the 2x variant on high-DPI screens, and kept while a loaded window
// shows them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tallowby {

class PictureCache {
  public:
    // The picture at its own size in logical pixels; a null pixmap for an
    // unknown asset (a build fault the asset tests catch).
    const QPixmap& pixmap(std::string_view asset, qreal devicePixelRatio);
    // Tests put their own pictures in; those stay.
    void insert(std::string_view asset, QPixmap pixmap);

    // The picture as pixmap() decodes it, for a ratio above 1 when sharp,
    // ready to become a pixmap without a copy. Safe on any thread.
    static QImage decode(std::string_view asset, bool sharp);
    // A picture decode() made ahead, kept as pixmap() would keep it; one
    // already held stays as it is.
    void adopt(std::string_view asset, bool sharp, QImage image);

    // Lets go of every decoded picture whose asset is not in keep.
    void keepOnly(const std::set<std::string, std::less<>>& keep);
    bool holds(std::string_view asset) const;
    // Whether the sharp (2x) or the plain variant of a picture is decoded.
    bool holds(std::string_view asset, bool sharp) const;
    // Whether pixmap() has it without decoding anything.
    bool ready(std::string_view asset, bool sharp) const {
        return own_.contains(asset) || holds(asset, sharp);
    }

  private:
    std::map<std::pair<std::string, bool>, QPixmap, std::less<>> cache_;
    std::map<std::string, QPixmap, std::less<>> own_;
};

} // namespace tallowby
