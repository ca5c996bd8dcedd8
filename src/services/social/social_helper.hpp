#pragma once

#include "services/social/friends.hpp"
#include "services/social/social_plugin.hpp"

#include <cstdint>

namespace qdl {

enum class SocialAction : std::uint8_t { postwall, getfriends, getscore, postscore, apprequest, logout };

/// What follows an action's answer in place of its alert.
enum class SocialNext : std::uint8_t {
    none,
    apprequest,     ///< after `postwall`
    genleaderboard, ///< after `getscore`
    postscore,      ///< after `getscore`
    mute,           ///< after `getscore`: nothing at all
    getscore,       ///< after `postscore`
    getscore_mute,  ///< after `postscore`
};

/// `facebookHelper`: posts to the player's wall, and swaps scores with their friends on the social network.
/// Whatever fails gives a console line only.
class SocialHelper : Owner {
public:
    explicit SocialHelper(const Context& context) : context_(context), plugin_(context) {}

    std::vector<FriendRecord> appdata;   ///< the records of the last score request
    std::vector<int> tabscore;           ///< their scores
    std::vector<FriendRecord> tabfdlist; ///< the friends of the last friends request
    Handle<Group> scrv_ldb;              ///< where `genleaderboard` draws; the caller sets it

    /// Logs in and then acts. `data` is the message of a wall post, or the score to post.
    void perform(SocialAction action, const std::string& data = {}, SocialNext next = SocialNext::none);
    void logout();
    /// Fetches every record's picture, and counts the friends in the save box.
    void downloadPhoto(std::span<const FriendRecord> records) const;

private:
    using OnAnswer = std::function<void(const std::string& answer)>;

    void act(SocialAction action, const std::string& data, SocialNext next);
    void postToWall(const std::string& message, SocialNext next);
    void getFriends();
    void getScores(SocialNext next);
    void postScore(const std::string& score, SocialNext next);
    void inviteFriends();

    /// Passes on only an answer that is JSON and tells of no error.
    void ask(const std::string& path, const std::string& method, const Form& parameters, OnAnswer onAnswer) const;
    void askForList(const std::string& path, std::function<void(std::vector<FriendRecord>)> onList) const;
    void alert(std::string title, std::string message = "Successful!") const;

    const Context& context_;
    SocialPlugin plugin_;
};

} // namespace qdl
