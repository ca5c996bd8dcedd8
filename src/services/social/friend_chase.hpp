#pragma once

#include "platform/display/group.hpp"

#include <vector>

namespace qdl {

struct Context;

/// Shows, during one game, the picture of the next friend to beat.
class FriendChase {
public:
    /// `tabscore` holds the friends' scores, best first. Without any, the player chases their own best.
    FriendChase(const Context& context, std::vector<int> tabscore, Handle<Group> group, Vec2 at);

    /// The points to the next friend; `score` itself once all are passed.
    int updateFBScoreGP(int score);

private:
    void updateFBPhotoGP();

    const Context& context_;
    std::vector<int> scores_;
    Handle<Group> group_;
    Vec2 at_;
    int place_; ///< of the friend to beat, from 1; 0 once all are passed
    Handle<Node> photo_;
};

} // namespace qdl
