/*
 * Carries out actions on the social network as a chain of callbacks. perform checks the
 * connection, logs in and calls act, which picks the method; the graph requests of these methods
 * go through ask, which drops bad answers, and lists also through askForList. A good answer then
 * leads to an alert or, by next, to another step such as a further perform. perform turns the
 * activity indicator on, and a failed login, ask or inviteFriends turns it off again.
 */
#include "services/social/social_helper.hpp"

#include "framework/context.hpp"
#include "framework/util/checks.hpp"
#include "platform/network/percent_encoding.hpp"
#include "services/social/friends_board.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

using nlohmann::json;

constexpr const char* permissions = "publish_actions,user_friends,user_games_activity";

// Without exceptions, text that is no JSON parses to a discarded value. A bare false or an object
// with an "error" also counts as failure, even with a success status.
bool isGoodAnswer(const HttpResponse& response) {
    const json answer = json::parse(response.body, nullptr, /*allow_exceptions=*/false);
    return response.isSuccess() && !answer.is_discarded() && answer != false && !answer.contains("error");
}

Form wallPost(const Context& context, const std::string& message) {
    const WallPost& post = context.GM.fbpw;
    const json learnMore{{"name", "Learn more"}, {"link", context.settings.socialNetwork.learnMore}};
    // The actions travel as text: a JSON array of one object, dumped to a string.
    return {{"message", message},
            {"picture", post.picture},
            {"description", post.description},
            {"link", post.link},
            {"name", post.name},
            {"caption", post.caption},
            {"actions", json::array({learnMore}).dump()}};
}

} // namespace

void SocialHelper::perform(SocialAction action, const std::string& data, SocialNext next) {
    if (!checkConnection(context_)) {
        alert("Connection Failed", "Please connect to Internet and try again");
        return;
    }
    // The flag is set before the request goes out, so a failed request is not repeated by the next
    // action.
    if (!std::exchange(context_.saveBox.fbpublish, true))
        plugin_.publishInstall(context_.GM.fbid);
    Device& device = context_.platform.device;
    device.setActivityIndicator(action != SocialAction::logout);
    // Logging out needs no login, so it leaves before that step; act has a case for it just to
    // complete the switch.
    if (action == SocialAction::logout) {
        logout();
        return;
    }
    plugin_.login(context_.GM.fbid, permissions, [this, &device, action, data, next](bool isLoggedIn) {
        if (isLoggedIn) {
            act(action, data, next);
        } else {
            device.setActivityIndicator(false);
            context_.platform.console.line("Social network: login failed");
        }
    });
}

void SocialHelper::logout() {
    plugin_.logout();
    alert("Success", "Logged out Facebook successfuly!");
}

// Places count from 1 in the order of the records, which gives each file the place by which
// FriendChase and the leaderboard look it up. r_ttlfrd counts the records, not the pictures that
// arrive.
void SocialHelper::downloadPhoto(std::span<const FriendRecord> records) const {
    context_.saveBox.r_ttlfrd = static_cast<int>(records.size());
    int place = 0;
    for (const FriendRecord& record : records)
        downloadFriendPhoto(context_, *this, record, ++place);
}

void SocialHelper::act(SocialAction action, const std::string& data, SocialNext next) {
    switch (action) {
    case SocialAction::postwall: postToWall(data, next); break;
    case SocialAction::getfriends: getFriends(); break;
    case SocialAction::getscore: getScores(next); break;
    case SocialAction::postscore: postScore(data, next); break;
    case SocialAction::apprequest: inviteFriends(); break;
    case SocialAction::logout: break;
    }
}

void SocialHelper::postToWall(const std::string& message, SocialNext next) {
    ask("me/feed", "POST", wallPost(context_, message), [this, next](const std::string&) {
        if (next == SocialNext::apprequest) {
            perform(SocialAction::apprequest);
        } else if (next == SocialNext::none) {
            alert("Post Message");
            ++context_.saveBox.r_ttlshr;
        }
    });
}

void SocialHelper::getFriends() {
    askForList("me/friends", [this](std::vector<FriendRecord> friends) {
        tabfdlist = std::move(friends);
        alert("Get Freinds");
    });
}

void SocialHelper::getScores(SocialNext next) {
    askForList(percentEncode(context_.GM.fbid) + "/scores", [this, next](std::vector<FriendRecord> records) {
        // appdata is replaced first, because the scores, the pictures and the leaderboard are
        // taken from it.
        appdata = std::move(records);
        extractData(appdata, tabscore, &FriendRecord::score);
        downloadPhoto(appdata);
        if (next == SocialNext::genleaderboard)
            formLeaderboard(context_, scrv_ldb, appdata);
        else if (next == SocialNext::postscore)
            perform(SocialAction::postscore, std::to_string(context_.saveBox.r_hiscore));
        else if (next != SocialNext::mute)
            alert("Sync Facebook Score");
    });
}

// getscore_mute fetches the scores again with mute, so the chain ends without an alert. Either
// follow-up passes through perform and its login again, which shows no dialog while the token is
// held.
void SocialHelper::postScore(const std::string& score, SocialNext next) {
    ask("me/scores", "POST", {{"score", score}}, [this, next](const std::string&) {
        if (next == SocialNext::getscore)
            perform(SocialAction::getscore);
        else if (next == SocialNext::getscore_mute)
            perform(SocialAction::getscore, {}, SocialNext::mute);
        else
            alert("Submit Score");
    });
}

void SocialHelper::inviteFriends() {
    context_.platform.device.setActivityIndicator(false); // The dialog shows its own.
    const auto requestCallback = [this](const std::optional<Form>& result) {
        context_.platform.console.line(result ? "Social network: app request sent"
                                              : "Social network: app request not sent");
        if (result)
            alert("Request", "Sent Success!");
    };
    // Goes past ask, as the result comes from a dialog and not from an HTTP answer; a refusal
    // gives no result and just a console line.
    plugin_.showDialog("apprequests", {{"app_id", context_.GM.fbid}, {"message", context_.GM.fbrqmsg}},
                       requestCallback);
}

void SocialHelper::ask(const std::string& path, const std::string& method, const Form& parameters,
                       OnAnswer onAnswer) const {
    plugin_.request(path, method, parameters, [this, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        // Before onAnswer, since that may call perform, which turns the indicator on again for the
        // next request.
        context_.platform.device.setActivityIndicator(false);
        if (isGoodAnswer(response))
            onAnswer(response.body);
        else
            context_.platform.console.print("Social network: request failed: {} {}", response.status, response.failure);
    });
}

void SocialHelper::askForList(const std::string& path, std::function<void(std::vector<FriendRecord>)> onList) const {
    ask(path, "GET", {}, [this, onList = std::move(onList)](const std::string& answer) {
        // An empty list is still a list and reaches onList.
        if (auto records = readFriendRecords(answer))
            onList(std::move(*records));
        else
            context_.platform.console.line("Social network: request failed: the answer holds no list");
    });
}

void SocialHelper::alert(std::string title, std::string message) const {
    context_.platform.device.showAlert({std::move(title), std::move(message)});
}

} // namespace qdl
