// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include <algorithm>

namespace tallowby {
namespace {

constexpr PictureAsset kCatalogue[] = {
#include "catalogue_pictures.inc"
};
constexpr std::string_view kPhrases[] = {
#include "catalogue_phrases.inc"
};
} // namespace

std::span<const std::string_view> phraseCatalogue() {
    return kPhrases;
}

std::span<const PictureAsset> pictureCatalogue() {
    return kCatalogue;
}

const PictureAsset* findPicture(std::string_view name) {
    auto it = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                           [&](const PictureAsset& a) { return a.name == name; });
    return it == std::end(kCatalogue) ? nullptr : &*it;
}

std::string pictureResource(const PictureAsset& asset) {
    return ":/pictures/" + std::string(asset.name) + (asset.format == PictureFormat::Gif ? ".gif" : ".bmp");
}

std::string pictureResource2x(const PictureAsset& asset) {
    return ":/pictures/2x/" + std::string(asset.name) + ".png";
}

std::string_view spokenName(std::string_view asset) {
    const PictureAsset* found = findPicture(asset);
    return found ? found->spoken : std::string_view{};
}

} // namespace tallowby
