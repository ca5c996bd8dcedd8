/*
 * Describes the climbing game to the shared board scene: its backdrop, title, number of boards and
 * tabs.
 */
#include "monkey/climbing/climbing_board.hpp"

#include "monkey/climbing/backdrop.hpp"
#include "monkey/climbing/climb_modes.hpp"
#include "monkey/climbing/climb_pictures.hpp"

namespace qdl {
namespace {

constexpr double wallDrift = 0.1; ///< points a frame

void creepingWall(const Context& context, const Handle<Group>& parent) {
    newKfarBG(context, parent, wallDrift);
}

} // namespace

const BoardForm& climbingBoard() {
    // Built on the first call and kept, so the returned reference stays valid. The board count
    // follows `climbModes`.
    static const BoardForm form{.addBackdrop = creepingWall,
                                .title = climb::leaderboardTitle,
                                .boards = static_cast<int>(climbModes.size()),
                                .boardTab = climb::boardTab};
    return form;
}

} // namespace qdl
