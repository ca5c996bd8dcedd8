/*
 * Sets up a running game around a single witness mode and gives tests short ways to add objects
 * and tiles.
 */
#include "gameplay/sandbox.hpp"

#include "gameplay/scene/play_scene.hpp"
#include "modes/sheep_profile.hpp"
#include "support/open_field.hpp"

namespace qdl {

Sandbox::Sandbox(const ModeTuning& tuning) : row_{ModeCode::Ydov, tuning, makeMode<Witness>}, profile_(sheepProfile) {}

Play& Sandbox::start() {
    // Points into this object, so `row_` must be set first and must stay where it is while the
    // game runs.
    profile_.modes = {&row_, 1};
    // Must come before `startGame`, which then gets a play scene built from this profile.
    driver.platform().scenes.add(driver.context().GM.scngp, [this](const SceneEntry& entry) {
        return std::make_unique<PlayScene>(entry, driver.context(), profile_, services.ads);
    });
    Play& game = startGame(driver);
    driver.tap(game.screen.centre());
    driver.frames(1);
    return game;
}

Actor& Sandbox::make(ObjectKind kind, Cell cell, const ObjectSpec& spec) {
    return *genMapObject(play, kind, cell, spec);
}

void Sandbox::lay(Cell cell, int layer, std::string_view property, std::optional<std::string_view> value) {
    map.setTile(cell, layer, tileWith(map, property, value));
}

} // namespace qdl
