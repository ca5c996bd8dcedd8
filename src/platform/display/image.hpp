#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/node.hpp"
#include "platform/display/sheet.hpp"

namespace qdl {

/// One frame of a sheet, or a whole file. A missing file or frame shows nothing and is reported.
class Image : public Node {
public:
    Image() = default;
    Image(Sheet sheet, int frame) : sheet_(std::move(sheet)), sheetFrame_(frame) {}
    Image(std::string file, int width, int height) : sheet_{std::move(file), width, height, width, height} {}

    const Sheet& sheet() const { return sheet_; }
    int sheetFrame() const { return sheetFrame_; }
    void showFrame(int sheetFrame);
    /// Before scaling.
    Vec2 size() const { return sheet_.frameSize(); }

    Rect localBounds() const override { return anchored(size()); }
    void draw(Canvas& canvas) const override;

protected:
    void onAdded() override;

private:
    Sheet sheet_;
    int sheetFrame_ = 1;
    TextureId texture_ = TextureId::none;
};

} // namespace qdl
