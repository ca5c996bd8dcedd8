/*
 * Looks up the sheet frames that shown buttons use and reports those whose pixels are blank.
 * BlankFrames::inspect collects the frames it has not met before, grouped by file, and
 * reportBlankOnes loads each such file once to check them all.
 */
#include "drive/blank_frames.hpp"

#include "desktop/graphics/bitmap.hpp"
#include "drive/sight.hpp"
#include "platform/base/assets.hpp"
#include "platform/base/error.hpp"
#include "platform/display/image.hpp"
#include "platform/tilemap/map_sprite.hpp"

#include <fmt/core.h>

namespace qdl::drive {
namespace {

void reportBlankOnes(Assets& assets, const std::string& file, const std::vector<Handle<Image>>& images) {
    const auto found = assets.findImage(file, 1);
    // Without the image file there are no pixels to judge, so nothing is reported here.
    if (!found)
        return;
    try {
        const Bitmap bitmap = Bitmap::load(found->path);
        for (const auto& image : images)
            if (const Sheet& sheet = image->sheet(); bitmap.isBlank(sheet.uv(image->sheetFrame())))
                assets.reportMissing(fmt::format("{}: frame {} of {} x {} is blank", file, image->sheetFrame(),
                                                 sheet.frameWidth, sheet.frameHeight));
    } catch (const Error& error) {
        // A file that cannot be loaded becomes a report as well, so that one bad image does not
        // end the inspection of the others.
        assets.reportMissing(error.what());
    }
}

} // namespace

void BlankFrames::inspect(const std::vector<Handle<Node>>& buttons) {
    std::map<std::string, std::vector<Handle<Image>>> newByFile;
    for (const auto& button : buttons) {
        if (button.as<MapSprite>())
            continue; // It may be a mere touch target, over a tile that shows what it stands for.
        visitShown(button, [&](const Handle<Node>& node) {
            const auto image = node.as<Image>();
            // A frame outside its sheet has no area that could be looked at.
            if (!image || !image->sheet().hasFrame(image->sheetFrame()))
                return;
            const Sheet& sheet = image->sheet();
            // The insertion succeeds only the first time, so a frame is checked and reported once
            // in the life of this object, however often inspect runs. The frame size is part of
            // the key because the same file can be cut into frames in different ways.
            if (inspected_.emplace(sheet.file, sheet.frameWidth, sheet.frameHeight, image->sheetFrame()).second)
                newByFile[sheet.file].push_back(image);
        });
    }
    for (const auto& [file, images] : newByFile)
        reportBlankOnes(assets_, file, images);
}

} // namespace qdl::drive
