/*
 * Draws one cell of a sheet as a textured quad. The texture is looked up when the object is added,
 * and a missing frame is skipped by draw.
 */
#include "platform/display/image.hpp"

#include "platform/base/assets.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/stage.hpp"

#include <fmt/core.h>

namespace qdl {

void Image::showFrame(int sheetFrame) {
    sheetFrame_ = sheetFrame;
    // Without a stage nothing can be reported yet, so onAdded calls this again.
    if (!sheet_.hasFrame(sheetFrame) && stage() != nullptr)
        stage()->assets().reportMissing(fmt::format("{} frame {}", sheet_.file, sheetFrame));
}

void Image::draw(Canvas& canvas) const {
    if (texture_ != TextureId::none && sheet_.hasFrame(sheetFrame_))
        canvas.quad(localBounds(), sheet_.uv(sheetFrame_), texture_, fill);
}

void Image::onAdded() {
    if (sheet_.file.empty())
        return;
    texture_ = stage()->texture(sheet_.file).id;
    showFrame(sheetFrame_);
}

} // namespace qdl
