/*
 * Edits the map one cell at a time inside its border. An editor made for each cell reads its
 * markers on a check layer and then clears tiles, spawns by tag or closes a hole. Unless the
 * options name other layers, it checks the prop markers and clears the walls, but some edits also
 * touch fixed layers.
 */
#include "gameplay/map/tile_edits.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/map/tile_ids.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr double holeClosingChance = 0.45; ///< At the left edge of the map.
constexpr double closedHoleShowsChance = 1.0 / 5;
constexpr double holePropGoesChance = 6.0 / 8;

/// One cell under edit.
class CellEditor {
public:
    CellEditor(Play& play, Cell cell, const TileEditOptions& options)
        : play_(play), cell_(cell), options_(options), chkLayer_(options.chkLayer.value_or(play.layers.propMarkers)),
          updLayer_(options.updLayer.value_or(play.layers.walls)) {}

    // `isChosen` stands last in each condition, so a random number is drawn only for cells whose
    // markers already qualify.
    void apply(TileEdit edit) {
        switch (edit) {
        case TileEdit::removeAll: return clearIf(!isProp("keep") && isChosen(), updLayer_);
        case TileEdit::removeAllExcept: return clearIf(!isProp("keep") && !isProp(options_.what), updLayer_);
        // Clears the layer it checks, not `updLayer_`, and takes the marker with whatever value it
        // has.
        case TileEdit::removeGrass: return clearIf(marker("grass") && isChosen(), chkLayer_);
        case TileEdit::removeNone: return removeUnwantedProp();
        case TileEdit::removeRandom: return clearIf(isProp("random") && isChosen(), updLayer_);
        case TileEdit::removeHoles: return closeHoleByChance();
        case TileEdit::respawnAll: return spawnIf(true);
        case TileEdit::respawnAssign: return spawnIf(marker("respawn") == options_.what);
        case TileEdit::asMarked: return doAsMarked();
        }
    }

private:
    std::optional<std::string_view> marker(std::string_view key) const {
        return play_.tileEngine.property(cell_, chkLayer_, key);
    }
    bool isProp(std::string_view key) const { return marker(key) == "prop"; }
    bool isChosen() { return play_.random.chance(options_.prob); }
    void clear(int layer) { play_.tileEngine.setTile(cell_, layer, tiles::empty); }

    void clearIf(bool condition, int layer) {
        if (condition)
            clear(layer);
    }

    void spawnIf(bool condition) {
        if (const auto tag = marker("respawn"); condition && tag && isChosen())
            spawnByTag(play_, *tag, cell_);
    }

    void removeUnwantedProp() {
        if (isProp("none"))
            for (const int layer : {updLayer_, play_.layers.sprites, play_.layers.upperProps})
                clear(layer);
    }

    // A `random` cell that is not chosen goes on to a second draw for spawning. With a `prob` of
    // 0.25 it is cleared in 25% of cases and, if it has a respawn tag, spawns in 0.75 * 0.25,
    // about 19%.
    void doAsMarked() {
        if (marker("none") || (marker("random") && isChosen()))
            clear(updLayer_);
        else
            spawnIf(true);
    }

    // Here `prob` is the drop in chance per column: at 0.01 a hole closes with 0.45 in column 0
    // and 0.25 in column 20. Whether or not a hole tile stays in view, the spawn marker goes.
    void closeHoleByChance() {
        if (marker("respawn") != "molepunch" || !play_.random.chance(holeClosingChance - cell_.x * options_.prob))
            return;
        if (play_.random.chance(closedHoleShowsChance))
            play_.tileEngine.setTile(cell_, play_.layers.walls, tiles::moleHoles.pick(play_.random));
        else
            levelGround();
        clear(play_.layers.spawnMarkers);
    }

    // The upper prop can go only where a marker tile exists and does not say to keep it; without
    // one it stays. This reads the prop markers' layer even if the options name another check
    // layer.
    void levelGround() {
        const Properties* prop = play_.tileEngine.propertiesAt(cell_, play_.layers.propMarkers);
        clear(play_.layers.walls);
        if (prop && prop->text("keep") != "prop" && play_.random.chance(holePropGoesChance))
            clear(play_.layers.upperProps);
    }

    Play& play_;
    Cell cell_;
    const TileEditOptions& options_;
    int chkLayer_;
    int updLayer_;
};

} // namespace

void editTiles(Play& play, TileEdit edit, const TileEditOptions& options) {
    for (const Cell cell : play.insideBorder(options.area).cells())
        CellEditor(play, cell, options).apply(edit);
}

} // namespace qdl
