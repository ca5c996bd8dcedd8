#include "modes/punching/garden.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/map/dressing.hpp"
#include "gameplay/map/tile_edits.hpp"
#include "gameplay/play.hpp"
#include "modes/common/strip.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/guests.hpp"

namespace qdl::punch {
namespace {

constexpr int areaCount = 24;
constexpr int areasOfLevel = 12;
/// By level. Its other areas follow on from this one, and after the last comes area 1.
constexpr std::array firstAreas{1, 13, 4, 16, 7, 19, 22, 10};

constexpr CellSpan doodadRows{3, 13};
constexpr double doodadChance = 0.075;
constexpr double holesGained = 0.35; ///< The share of holes that the far end keeps more than the start.
constexpr double propGoesChance = 0.5;

constexpr int guestRow = 11;
constexpr CellSpan guestColumns{10, 16};

constexpr StripView gardenView{.blockSize = 52, .lookAhead = 253};
constexpr Cell markerStart{1, 9};
constexpr int DistBase = 2; ///< A scroll goes this many columns and a random 1 to `DistRange`.
constexpr int DistRange = 8;
constexpr Millis scrollTime = 1000ms;

constexpr CellSpan holeRows{6, 10};

/// The columns in which targets rise.
struct HoleWindow {
    int HoleStartOffX = 0; ///< From the marker to the first.
    int HoleColumns = 0;
};

HoleWindow holeWindow(const Screen& screen) {
    constexpr double wide = 520;
    constexpr double veryWide = 560;
    if (screen.DDW > veryWide)
        return {.HoleStartOffX = 2, .HoleColumns = 10};
    return {.HoleStartOffX = 3, .HoleColumns = screen.DDW > wide ? 9 : 8};
}

void layAreas(Play& play) {
    const int firstArea = firstAreas.at((play.request.levelInTheme - 1) % firstAreas.size());
    const auto anyArea = [&](int /*section*/) {
        return (firstArea - 1 + play.random.whole(0, areasOfLevel - 1)) % areaCount + 1;
    };
    layStrip(play, anyArea);
}

void dressGround(Play& play) {
    const CellRect decorated{{1, doodadRows.first}, {play.tileEngine.width(), doodadRows.last}};
    genDoodads(play, doodadChance, {.area = decorated, .keepKey = "logo"});
    editTiles(play, TileEdit::removeHoles,
              {.prob = holesGained / play.tileEngine.width(), .chkLayer = play.layers.spawnMarkers});
    for (const int layer : {play.layers.walls, play.layers.upperProps})
        editTiles(play, TileEdit::removeRandom, {.prob = propGoesChance, .updLayer = layer});
}

} // namespace

void Garden::setUp() {
    layAreas(play_);
    dressGround(play_);
    lineUpGuests(play_, guestRow, guestColumns);
    aimCamera();
}

void Garden::aimCamera() {
    Actors cameras; // Keeps it out of `pool.player`.
    marker_ = genMapObject(play_, kinds::player_punch, markerStart, {.list = &cameras, .name = "camera"});
    marker_->isVisible = false;
    watchStrip(play_, *marker_, gardenView);
}

void Garden::scroll() {
    const auto setMoving = [this](bool isMoving) {
        play_.gpState.cameraMoving = isMoving;
        refreshPauseButton();
    };
    setMoving(true);
    marker_->moveTo(marker_->cell() + Cell{DistBase + play_.random.upTo(DistRange), 0},
                    {.time = scrollTime, .onComplete = [setMoving] { setMoving(false); }});
}

bool Garden::isScrolling() const {
    return play_.gpState.cameraMoving;
}

void Garden::refreshPauseButton() const {
    if (!play_.isWaiting() && !play_.isOver())
        play_.dispGroups.ui->isVisible = !isScrolling();
}

/// The top corners are left out, as the pause button and the score lie over them.
std::vector<Cell> Garden::holesInView() const {
    const HoleWindow window = holeWindow(play_.screen);
    const int left = marker_->locX + window.HoleStartOffX;
    const int right = left + window.HoleColumns - 1;
    auto holes = findTiles(play_.tileEngine, {.property = "respawn",
                                              .value = "molepunch",
                                              .layer = play_.layers.spawnMarkers,
                                              .area = CellRect{{left, holeRows.first}, {right, holeRows.last}}});
    std::erase_if(holes, [=](Cell hole) { return hole.y == holeRows.first && (hole.x == left || hole.x == right); });
    return holes;
}

} // namespace qdl::punch
