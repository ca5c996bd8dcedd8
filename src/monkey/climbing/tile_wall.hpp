#pragma once

#include "platform/display/group.hpp"
#include "platform/display/sprite.hpp"

#include <functional>
#include <vector>

namespace qdl {

struct Context;

/// What a tile shows. Its sprite has one sequence of each name.
enum class TileLook { climbable, plain, broken, yellow, blank };

/// A row of the wall: one tile a column, 80 points high. The rows form a ring that is recycled as the wall scrolls.
struct WallRow {
    Handle<Group> group;
    int position = 0;                  ///< its number in the climb
    std::vector<Handle<Sprite>> tiles; ///< left to right
    std::vector<int> columnOf;         ///< the playable column, 1 to 4, that a touch on each tile counts for
    std::size_t firstPlayable = 0;     ///< the tile of playable column 1
    Handle<Sprite> climber;            ///< the one that stands on it, if any
    bool isClimbed = false;            ///< the climb has passed it since its last refill
    std::size_t above = 0;             ///< `prevGroup`: the index of the row above
    std::size_t below = 0;             ///< `nextGroup`

    /// The tile of playable column 1 to 4.
    const Handle<Sprite>& tile(int column) const;
};

/// The field of rows: how many, how they are filled and recycled, and how far the wall still has to scroll.
class TileWall {
public:
    static constexpr double tileSize = 80;
    static constexpr int classicRows = 30;
    static constexpr double scrollSpeed = 15; ///< points a frame

    struct Skins {
        int climbable = 1;
        int plain = 1;
    };

    struct Hooks {
        std::function<void(int column, Vec2 at)> onTouch; ///< the playable column of a tile that a finger went down on
        std::function<void(const Handle<Sprite>& climber)> onRecycle; ///< the climber of a row that is recycled
    };

    /// The rows fill the visible area.
    TileWall(const Context& context, const Handle<Group>& field, Skins skins, bool isClassic, Hooks hooks);

    /// `curRow`, the row whose climbable tile is to be touched next.
    WallRow& current() { return rows_[current_]; }
    /// Whether `current` may be climbed: a quick climb may reach a row before it is recycled.
    bool isReady() const { return !rows_[current_].isClimbed; }
    /// Moves the climb one row up.
    void climb();
    /// Whether Classic's climb has reached its finish row.
    bool reachedFinish() const;
    /// Whether the tile to be touched in `column` is the climbable one.
    bool isClimbable(int column) const;
    /// Shows `look` on a tile that counts for `column`, in one of the look's pictures.
    void show(Sprite& tile, int column, TileLook look);

    /// One frame of scrolling, `factor` frames long.
    void scroll(double factor);
    /// Moves the bottom row to the top once it has left the visible area, and refills it.
    void recycleBottom();
    double pending() const { return newPosition_; }

private:
    void build();
    void refill(WallRow& row);
    Handle<Sprite> makeTile(const Handle<Group>& row, int column, double x);

    const Context& context_;
    Handle<Group> field_;
    Skins skins_;
    bool isClassic_;
    Hooks hooks_;
    std::vector<WallRow> rows_;
    std::size_t current_ = 0;
    std::size_t bottom_ = 0; ///< the row that runs the recycling test
    int limit_ = classicRows;
    int highest_ = 0; ///< the largest row number so far
    double newPosition_ = 0;
};

} // namespace qdl
