/*
 * Assembles one game around a map that is already loaded, and answers small questions about its
 * borders and sheets. The margins come from the map, so the state is built from it before the HUD
 * and the mode see it. The mode is made last and can use groups, time and HUD from its
 * constructor; until then `mode()` has nothing to return.
 */
#include "gameplay/play.hpp"

#include "framework/maps/level_map.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

GpState initialState(const PlayProfile& profile, const BuildSwitches& build, const TileMap& map) {
    GpState state;
    const CharacterLook& player = profile.playerLooks.of(build.APP_PLUS);
    state.chr_main = player.set;
    state.chr_isht = player.sheet;
    state.mosx = marginsOf(map).x;
    state.mosy = marginsOf(map).y;
    return state;
}

} // namespace

Play::Play(const Context& app, const PlayProfile& family, const ModeRow& row, Handle<Group> view, TileMap& map)
    : context(app), profile(family), tuning(row.tuning), request(app.GM.playRequest), sceneView(std::move(view)),
      tileEngine(map), gpState(initialState(family, app.build, map)) {
    for (Handle<Group>* group : {&dispGroups.pc, &dispGroups.pcf, &dispGroups.HUD, &dispGroups.fx})
        *group = sceneView->make<Group>();
    gpState.curTime = tuning.TabTime;
    hudTexts = createHud(*this);
    mode_ = row.make(*this);
}

/// From here on a suspend pauses nothing: the pause menu would hold the hand-over.
void Play::endGame() {
    // A game already handed over stays so; set back to `requested`, it would be handed over twice.
    if (!isOver())
        gpState.gameover = GameOver::requested;
    GM.playing = false;
}

CellRect Play::insideBorder(const std::optional<CellRect>& area) const {
    // With `mosx` 2, a map 20 cells wide keeps 16 columns; a given `area` is narrowed just the
    // same.
    return area.value_or(wholeMap(tileEngine)).inset({gpState.mosx, gpState.mosy});
}

Sheet Play::sheet(std::string_view suffix, Vec2 frameSize) const {
    return {fmt::format("{}{}{}.png", GM.pthim, GM.shgp, suffix), static_cast<int>(frameSize.x),
            static_cast<int>(frameSize.y)};
}

} // namespace qdl
