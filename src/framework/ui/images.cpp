/*
 * Builds sprites from sheet cells or whole files, and the veils that hold touches back from what
 * lies beneath. A cell settles both the sheet's file and, unless the flipbook lists its own
 * frames, the first picture.
 */
#include "framework/ui/images.hpp"

#include "framework/context.hpp"

namespace qdl {
namespace {

constexpr Vec2 veilSize{800, 800}; ///< covers the widest screen

} // namespace

Sequence Flipbook::startingAt(const SheetCell& cell) const {
    // A list of frames wins over `count`, and the cell's own frame is then ignored.
    return {.name = "frm", .frames = frames.empty() ? frameRun(cell.frame, count) : frames, .time = time};
}

Handle<Sprite> genImageQDL(const Context& context, const Handle<Group>& parent, const SheetCell& cell,
                           const ImageOptions& options) {
    const auto image =
        parent->makeAt<Sprite>(options.at, sheetOf(context.GM, cell), std::vector{options.animation.startingAt(cell)});
    image->setScale(options.scale);
    return image;
}

Handle<Sprite> genImageQDL(const Handle<Group>& parent, std::string file, int width, int height) {
    // Frame and sheet are the same size, so the grid has a single cell.
    return parent->make<Sprite>(Sheet{std::move(file), width, height, width, height}, 1);
}

Handle<Shape> genLayerBlack(const Context& context, const Handle<Group>& parent, double alpha) {
    const auto veil =
        parent->makeAt<Shape>(context.platform.screen.centre(), rectOutline(veilSize), Color::black(alpha));
    veil->onTouch([](const Touch&) { return true; });
    return veil;
}

Handle<Group> genModalLayer(const Context& context, const Handle<Group>& parent) {
    const auto layer = parent->make<Group>();
    // The veil goes in first, so that what is added to the layer later stands in front of it.
    genLayerBlack(context, layer);
    return layer;
}

void removeAll(const Handle<Node>& node) {
    node->onTouch({});
    if (const Group* group = node->asGroup())
        for (const auto& child : group->children())
            removeAll(child);
}

} // namespace qdl
