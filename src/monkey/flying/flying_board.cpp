#include "monkey/flying/flying_board.hpp"

#include "framework/context.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/flying/parallax.hpp"

namespace qdl {
namespace {

constexpr double boardSpeed = 1; ///< points a frame of a layer of speed 1

void driftingWorld(const Context& context, const Handle<Group>& parent) {
    newKYBG(context, parent, context.GM.bgwld, boardSpeed);
}

} // namespace

const BoardForm& flyingBoard() {
    static const BoardForm form{.addBackdrop = driftingWorld,
                                .title = title::leaderboard,
                                .listsAlways = true,
                                .listAreas = 2, // the one behind is left empty: its backdrop deepens the list's
                                .kind = SceneKind::ldb};
    return form;
}

} // namespace qdl
