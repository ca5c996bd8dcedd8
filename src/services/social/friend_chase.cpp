/*
 * Follows the player's score up a list of friends' scores, best first, and shows the picture of
 * the next friend still ahead.
 */
#include "services/social/friend_chase.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "services/social/friends_board.hpp"

namespace qdl {

FriendChase::FriendChase(const Context& context, std::vector<int> tabscore, Handle<Group> group, Vec2 at)
    : context_(context), scores_(tabscore.empty() ? std::vector{context.saveBox.r_hiscore} : std::move(tabscore)),
      group_(std::move(group)), at_(at), place_(static_cast<int>(scores_.size())) {
    updateFBPhotoGP();
}

// A tie counts as passed. With 300, 200 and 100, a score of 200 stops at next 1 and returns 300 -
// 200 = 100.
int FriendChase::updateFBScoreGP(int score) {
    int next = static_cast<int>(scores_.size());
    while (next > 0 && score >= scores_[next - 1])
        --next;
    // place_ only falls, so a lower score later does not bring back the picture of a passed
    // friend.
    if (next < place_) {
        place_ = next;
        updateFBPhotoGP();
    }
    return next > 0 ? scores_[next - 1] - score : score;
}

void FriendChase::updateFBPhotoGP() {
    photo_->remove();
    photo_ = makeFriendPhoto(context_, group_, place_, at_);
    if (!photo_)
        photo_ = genImageQDL(context_, group_, place_ > 0 ? theme::sheepFriend : theme::unknownFriend,
                             {.at = at_, .scale = friendPlaceholderScale});
}

} // namespace qdl
