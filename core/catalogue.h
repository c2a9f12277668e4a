// SPDX-License-Identifier: GPL-3.0-or-later
// The picture catalogue (asset name -> pixel size and format, and what a
// screen reader says of it) and the names of the six sound cues. Both are
// typed once, in assets/catalogue/, and made into these tables by the build.
#pragma once

#include "core/forms/cue.h"

#include <span>
#include <string>
#include <string_view>

namespace tallowby {

enum class PictureFormat { Bitmap24, Bitmap8, Gif };

struct PictureAsset {
    std::string_view name; // "<window>.<widget>" of its first holder
    int width;             // pixels
    int height;
    PictureFormat format;
    std::string_view holders; // the windows that show it, space-separated
    std::string_view spoken;  // a few plain words for a screen reader
};

std::span<const PictureAsset> pictureCatalogue();
const PictureAsset* findPicture(std::string_view name);
// Resource path of the 1x picture, e.g. ":/pictures/main.Image1.bmp".
std::string pictureResource(const PictureAsset& asset);
// Resource path of the 2x variant, e.g. ":/pictures/2x/main.Image1.png".
std::string pictureResource2x(const PictureAsset& asset);

// A few plain words for a screen reader ("the numeral 4", "an apple"), or
// empty for a name that is not in the catalogue.
std::string_view spokenName(std::string_view asset);

inline constexpr std::string_view kIconResource = ":/pictures/main.Icon.png";
inline constexpr std::string_view kIconResource2x = ":/pictures/2x/main.Icon.png";

namespace cue {
#include "catalogue_cues.inc"
} // namespace cue

// The file names of every phrase the voice can say, from assets/catalogue/phrases.tsv.
std::span<const std::string_view> phraseCatalogue();

} // namespace tallowby
