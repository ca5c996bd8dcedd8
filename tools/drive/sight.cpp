/*
 * Looks through the tree of display objects for what is on the screen. `visitShown` walks it from
 * the root, and the queries for texts, objects, buttons and the map each pick their nodes from
 * that walk. Sprites and cells are then read from the map that was found. Nothing is cached, so
 * each answer holds for the moment of asking.
 */
#include "drive/sight.hpp"

#include "platform/base/error.hpp"
#include "platform/display/text.hpp"
#include "platform/platform.hpp"
#include "platform/tilemap/tile_map.hpp"

#include <algorithm>

namespace qdl::drive {
namespace {

/// Where a button is tried along each side, as shares of its size from the middle.
constexpr std::array probeOffsets{0.0, -0.35, 0.35};

} // namespace

void visitShown(const Handle<Node>& node, const std::function<void(const Handle<Node>&)>& visit) {
    // A hidden group ends the walk here, so its children are left out whatever their own flags
    // say.
    if (!node || !node->isVisible)
        return;
    visit(node);
    if (const Group* group = node->asGroup())
        for (const auto& child : group->children())
            visitShown(child, visit);
}

std::vector<SeenText> Sight::texts() const {
    std::vector<SeenText> texts;
    visitShown(platform_.stage.root(), [&](const Handle<Node>& node) {
        const auto text = node.as<Text>();
        if (!text || text->text().empty())
            return;
        if (const Rect box = text->contentTransform()(text->inkBounds()); isInView(text, box))
            texts.push_back({text->text(), box});
    });
    return texts;
}

std::vector<SeenButton> Sight::objects() const {
    std::vector<SeenButton> objects;
    visitShown(platform_.stage.root(), [&](const Handle<Node>& node) {
        // Named nodes are split by whether they listen: those that do belong to `shownButtons`, so
        // no node is in both lists.
        if (node->name.empty() || node->isListening())
            return;
        // Tall things, such as columns, have their middle off the screen: the part in sight counts.
        const Rect box = node->contentBounds();
        const Rect visible = platform_.screen.visible();
        // `isInView` judges by the middle of the box it gets. A column from -300 to 100 on a
        // screen from 0 to 480 has its middle at -100, but that of its visible part is at 50.
        const Rect shown{std::max(box.left, visible.left), std::max(box.top, visible.top),
                         std::min(box.right, visible.right), std::min(box.bottom, visible.bottom)};
        // Without an overlap the clipped box is empty or inside out, and the object is dropped.
        // The box reported is the full one, not the clipped one.
        if (shown.left < shown.right && shown.top < shown.bottom && isInView(node, shown))
            objects.push_back({node->name, box});
    });
    return objects;
}

std::vector<Handle<Node>> Sight::shownButtons() const {
    std::vector<Handle<Node>> buttons;
    visitShown(platform_.stage.root(), [&](const Handle<Node>& node) {
        if (!node->name.empty() && node->isListening())
            buttons.push_back(node);
    });
    return buttons;
}

bool Sight::reaches(Vec2 point, const Handle<Node>& button) const {
    if (platform_.input.isBlocked() || !platform_.screen.visible().contains(point))
        return false;
    // Only the first listener counts, so a button under another listener is not reached.
    const auto listeners = platform_.input.listenersAt(point);
    return !listeners.empty() && listeners.front() == button;
}

std::optional<Vec2> Sight::pointToTouch(const Handle<Node>& button) const {
    const Rect box = button->contentBounds();
    // Tries up to nine points, the middle row first. For a box of 100 by 40 these are the middle,
    // then 35 to the left and 35 to the right of it, then the same three 14 higher and 14 lower. A
    // partly covered button can thus still be touched.
    for (const double down : probeOffsets)
        for (const double across : probeOffsets)
            if (const Vec2 point = box.centre() + Vec2{across * box.width(), down * box.height()};
                reaches(point, button))
                return point;
    return std::nullopt;
}

Handle<TileMap> Sight::map() const {
    Handle<TileMap> frontmost;
    visitShown(platform_.stage.root(), [&](const Handle<Node>& node) {
        if (node->asGroup() == nullptr)
            return; // A map is a group, and the many other objects are passed over without a cast.
        if (auto map = node.as<TileMap>())
            frontmost = std::move(map);
    });
    return frontmost;
}

std::vector<SeenSprite> Sight::sprites() const {
    std::vector<SeenSprite> sprites;
    // Without a map the list is empty, whereas `cells` throws. Sprites outside the screen are
    // included, as only their own visibility is checked.
    if (const auto shownMap = map())
        for (const auto& sprite : shownMap->sprites())
            if (sprite && sprite->isVisible)
                sprites.push_back(
                    {sprite->name, sprite->cell(), sprite->sequence(), sprite->isMoving(), sprite->contentBounds()});
    return sprites;
}

Cells Sight::cells(int layer, std::string_view property) const {
    const auto shownMap = map();
    if (!shownMap)
        throw Error("no map is shown");
    if (layer < 1 || layer > shownMap->layerCount())
        throw Error(fmt::format("there is no layer {}: the map has {}", layer, shownMap->layerCount()));

    Cells cells{shownMap->width(), shownMap->height()};
    // Columns and rows count from 1, as layers do. Entries come row by row, and cells without the
    // property are left out.
    for (int y = 1; y <= cells.height; ++y)
        for (int x = 1; x <= cells.width; ++x)
            if (const auto value = shownMap->property({x, y}, layer, property))
                cells.entries.push_back({{x, y}, std::string(*value)});
    return cells;
}

bool Sight::isInView(const Handle<Node>& node, const Rect& box) const {
    // Each group above the node can hide it, by being fully transparent or by not revealing the
    // middle of the box. The middle is converted anew for each group, since `reveals` takes local
    // coordinates.
    for (auto group = node->parent(); group; group = group->parent())
        if (group->alpha <= 0 || !group->reveals(group->contentToLocal(box.centre())))
            return false;
    return node->alpha > 0 && box.overlaps(platform_.screen.visible());
}

} // namespace qdl::drive
