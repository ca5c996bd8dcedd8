/*
 * Keeps a long climb going with a fixed ring of rows. `build` lays them out and fills them, and a
 * touch on a tile goes out through `onTouch`. `climb` only moves the current row up and adds to
 * the distance still to scroll; `scroll` works that distance off frame by frame, and
 * `recycleBottom` puts a row that has left the screen back on top with the next number.
 */
#include "monkey/climbing/tile_wall.hpp"

#include "framework/context.hpp"
#include "monkey/climbing/climb_pictures.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace qdl {
namespace {

constexpr int playableColumns = 4;
// With 10 rows the climb starts on row 8, is on row 1 after 7 climbs, on recycled row 11 after 8,
// and so on row 33 after 30. A taller ring lengthens the first part and shortens the second
// equally.
constexpr int classicFinishRow = TileWall::classicRows + 3; ///< the 30th climb leads onto it, on any screen
constexpr int laterLimit = TileWall::classicRows + 2;

struct LookName {
    TileLook look;
    std::string_view name;
};

// Needs an entry for each TileLook, since `nameOf` uses what it finds unchecked.
constexpr std::array lookNames{LookName{TileLook::climbable, "climbable"}, LookName{TileLook::plain, "plain"},
                               LookName{TileLook::broken, "broken"}, LookName{TileLook::yellow, "yellow"},
                               LookName{TileLook::blank, "blank"}};

std::string_view nameOf(TileLook look) {
    return std::ranges::find(lookNames, look, &LookName::look)->name;
}

} // namespace

const Handle<Sprite>& WallRow::tile(int column) const {
    return tiles[firstPlayable + static_cast<std::size_t>(column - 1)];
}

TileWall::TileWall(const Context& context, const Handle<Group>& field, Skins skins, bool isClassic, Hooks hooks)
    : context_(context), field_(field), skins_(skins), isClassic_(isClassic), hooks_(std::move(hooks)) {
    build();
}

void TileWall::build() {
    const Screen& screen = context_.platform.screen;
    const int rowCount = static_cast<int>(std::ceil(screen.DDH / tileSize)) + (screen.OY == 0 ? 1 : 0);
    int columns = static_cast<int>(std::ceil(screen.DDW / tileSize)) + 2;
    // An even count centres the four playable columns: 360 points give 5 + 2 = 7, made 8, with two
    // outer tiles on each side.
    columns += columns % 2;
    for (int index = 0; index < rowCount; ++index) {
        WallRow& row = rows_.emplace_back();
        row.group = field_->makeAt<Group>({screen.DCX, screen.DT + tileSize * index});
        row.position = index + 1;
        // The ring closes here: above the top row comes the bottom one, which counts as climbed
        // until it is recycled.
        row.above = static_cast<std::size_t>((index + rowCount - 1) % rowCount);
        row.below = static_cast<std::size_t>((index + 1) % rowCount);
        row.firstPlayable = static_cast<std::size_t>((columns - playableColumns) / 2);
        for (int column = 1; column <= columns; ++column) {
            const int position = column - (columns - playableColumns) / 2;
            row.columnOf.push_back(std::clamp(position, 1, playableColumns));
            row.tiles.push_back(makeTile(row.group, row.columnOf.back(), tileSize * position - 200));
        }
        refill(row);
    }
    highest_ = rowCount;
    current_ = static_cast<std::size_t>(rowCount - 3);
    for (std::size_t start = current_ + 1; start < rows_.size(); ++start) {
        rows_[start].isClimbed = true;
        for (int column = 1; column <= playableColumns; ++column)
            show(*rows_[start].tile(column), column, TileLook::yellow);
    }
    // Raised after the first fill, so that in Classic a recycled row 33 turns yellow and later
    // ones blank.
    limit_ = laterLimit;
    bottom_ = rows_.size() - 1;
}

Handle<Sprite> TileWall::makeTile(const Handle<Group>& row, int column, double x) {
    const auto run = [](const SheetCell& cell, int count) { return frameRun(cell.frame, count); };
    std::vector<Sequence> sequences{
        {.name = "climbable", .frames = run(climb::ofSkin(climb::climbable, skins_.climbable), 3)},
        {.name = "plain", .frames = run(climb::ofSkin(climb::plain, skins_.plain), 2)},
        {.name = "broken", .frames = run(climb::ofSkin(climb::broken, skins_.plain), 1)},
        {.name = "yellow", .frames = run(climb::yellow, 4)},
        {.name = "blank", .frames = run(climb::blank, 1)},
    };
    const auto tile = row->makeAt<Sprite>({x, 0}, sheetOf(context_.GM, climb::climbable), std::move(sequences));
    // The handler keeps `this`, so the wall must stay at one address while its tiles can be
    // touched.
    tile->onTouch([this, column](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            hooks_.onTouch(column, touch.position);
        return true;
    });
    return tile;
}

void TileWall::show(Sprite& tile, int column, TileLook look) {
    // The sequence is set first, because the frame is drawn from the count of the sequence now
    // showing.
    tile.setSequence(nameOf(look));
    tile.setFrame(context_.platform.cosmetic.upTo(tile.frameCount()));
    tile.name = fmt::format("{}.{}", nameOf(look), column); // as the scripted player sees it: "climbable.3"
}

void TileWall::refill(WallRow& row) {
    row.isClimbed = false;
    const auto showAll = [&row, this](auto lookOf) {
        const int columns = static_cast<int>(row.tiles.size());
        for (int index = 0; index < columns; ++index) {
            const auto at = static_cast<std::size_t>(index);
            show(*row.tiles[at], row.columnOf[at], lookOf(index + 1 - (columns - playableColumns) / 2));
        }
    };
    if (isClassic_ && row.position > limit_ + 1)
        return showAll([](int) { return TileLook::blank; });
    if (isClassic_ && row.position == limit_ + 1)
        return showAll([](int) { return TileLook::yellow; });
    // Outer tiles have positions below 1 or above 4, so they never look climbable, even when a
    // touch on them counts for the climbable column.
    const int climbable = context_.platform.random.upTo(playableColumns);
    showAll([climbable](int position) { return position == climbable ? TileLook::climbable : TileLook::plain; });
}

bool TileWall::isClimbable(int column) const {
    return rows_[current_].tile(column)->sequence() == nameOf(TileLook::climbable);
}

void TileWall::climb() {
    rows_[current_].isClimbed = true;
    current_ = rows_[current_].above;
    newPosition_ += tileSize;
}

bool TileWall::reachedFinish() const {
    return isClassic_ && rows_[current_].position == classicFinishRow;
}

// May overshoot by up to 15 points, which the next climb makes up for: in full frames 80 goes to
// 65, 50, 35, 20, 5 and -10, and the next climb then has 70 to go.
void TileWall::scroll(double factor) {
    if (newPosition_ > 0) {
        // A late frame may not carry the wall so far that a row is skipped.
        const double step = std::min(scrollSpeed * factor, newPosition_ + scrollSpeed);
        newPosition_ -= step;
        field_->y += step;
    }
}

void TileWall::recycleBottom() {
    WallRow& row = rows_[bottom_];
    const double top = field_->y + row.group->y - tileSize / 2;
    if (top <= context_.platform.screen.DB)
        return;
    // In the ring, the row below the bottom one is the top one.
    row.group->y = rows_[row.below].group->y - tileSize;
    if (row.climber)
        hooks_.onRecycle(std::exchange(row.climber, {}));
    // Numbered before `refill`, which picks Classic's finish and blank rows by this number.
    row.position = ++highest_;
    refill(row);
    bottom_ = row.above;
}

} // namespace qdl
