#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/sprite.hpp"

namespace qdl {

struct Context;

/// An endless run of pictures, as the sequence "frm". It stands on its first picture until it is played.
struct Flipbook {
    int count = 1;           ///< Frames from the cell's own on.
    std::vector<int> frames; ///< Frames of the sheet, in place of `count`.
    Millis time = 0ms;       ///< For one pass.

    [[nodiscard]] Sequence startingAt(const SheetCell& cell) const;
};

struct ImageOptions {
    Vec2 at;
    double scale = 1;
    Flipbook animation;
};

/// A picture that takes no touches: `genImageQDL(context, view, theme::star, {.at = {240, 160}})`.
Handle<Sprite> genImageQDL(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                           const ImageOptions& options = {});

/// The same from a whole image file.
Handle<Sprite> genImageQDL(const Handle<Group>& parent, std::string file, int width, int height);

/// One of the banners of `title::`.
inline Handle<Sprite> genTitle(const Context& context, const Handle<Group>& parent, const SheetCell& banner,
                               Vec2 at = {}) {
    return genImageQDL(context, parent, banner, {.at = at});
}

/// A black veil over the whole screen that swallows every touch.
Handle<Shape> genLayerBlack(const Context& context, const Handle<Group>& parent, double alpha = 0.5);

/// A new group in `parent` that starts with such a veil. Removing the group ends the modal state.
Handle<Group> genModalLayer(const Context& context, const Handle<Group>& parent);

/// Makes `node` and all below it deaf to touches. There is no need for it before a removal, which ends every
/// listener, timer and transition of what is removed.
void removeAll(const Handle<Node>& node);

/// From components of 0 to 255.
constexpr Color convertRGB(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0};
}

} // namespace qdl
