#include "platform/network/web_link.hpp"
#include "services/service_fixture.hpp"
#include "services/social/friend_chase.hpp"
#include "services/social/social_helper.hpp"

namespace qdl::test {
namespace {

using namespace testing;

constexpr const char* scoreList = R"({"data": [{"score": 50, "user": {"id": "../me?x", "name": "ひつじひつじひつじ"}},
                                               {"score": 30, "user": {"id": 7, "name": "Wolf"}}]})";

struct SocialRig : ServiceRig {
    explicit SocialRig(const drive::Simulation& simulation = {}) : ServiceRig(simulation) {
        settings.socialNetwork = {"social.example", "graph.example", "https://studio.example/in"};
        context.GM.fbid = "42";
        transport.peer = [this](const HttpRequest& request) -> HttpResponse {
            const WebLink link(request.link);
            paths.push_back(link.path);
            busyWhenAsked[link.path] = isBusy;
            if (link.host == "social.example")
                return {.status = 302, .redirect = callback + valueIn(link.query, "state")};
            return answer;
        };
        context.platform.device.callListeners.add(listening, [this](const std::string& call, const Fields& arguments) {
            if (call == "setActivityIndicator")
                isBusy = arguments.at("isShown") == "true";
        });
    }

    /// The titles of the alerts that follow.
    std::vector<std::string> perform(SocialAction action, SocialNext next = SocialNext::none) {
        helper.perform(action, "12", next);
        game.wait(1s);
        EXPECT_THAT(lines, Each(Not(HasSubstr("hush"))));
        return calls("showAlert", "title");
    }

    std::string callback = "https://studio.example/in#access_token=hush&state=";
    HttpResponse answer{200, scoreList};
    std::vector<std::string> paths;
    Owner listening;
    bool isBusy = false; ///< the activity indicator shows
    std::map<std::string, bool> busyWhenAsked;
    SocialHelper helper{context};
};

TEST(SocialHelper, OnlyAPostThatWasAcceptedCountsAsAShare) {
    SocialRig rig;
    for (const HttpResponse& answer :
         std::vector<HttpResponse>{{200, R"({"error": {}})"}, {400, "{}"}, {200, "<html>"}, {200, ""}, {}}) {
        rig.answer = answer;
        EXPECT_THAT(rig.perform(SocialAction::postwall), IsEmpty()) << answer.body;
        EXPECT_TRUE(rig.game.canTap("language.en"));
    }
    rig.answer = {200, R"({"id": "1"})"};
    EXPECT_THAT(rig.perform(SocialAction::postwall, SocialNext::apprequest), ElementsAre("Request"));
    EXPECT_THAT(rig.perform(SocialAction::postwall), ElementsAre("Post Message"));
    EXPECT_TRUE(rig.busyWhenAsked["me/feed"]);
    EXPECT_FALSE(rig.isBusy);
    EXPECT_EQ(rig.context.saveBox.r_ttlshr, 1);
    EXPECT_THAT(rig.paths, Contains("42/activities").Times(1));
}

TEST(SocialHelper, NothingIsAskedOfflineOrAfterAForgedLogIn) {
    SocialRig offline({.isOffline = true});
    EXPECT_THAT(offline.perform(SocialAction::apprequest), ElementsAre("Connection Failed"));
    EXPECT_THAT(offline.paths, IsEmpty());

    SocialRig forged;
    forged.callback += "0";
    EXPECT_THAT(forged.perform(SocialAction::apprequest), IsEmpty());
    EXPECT_THAT(forged.paths, ElementsAre("42/activities", "dialog/oauth"));
    EXPECT_TRUE(forged.game.canTap("language.en"));
}

TEST(SocialHelper, ScoresAreFetchedDrawnAndReplaced) {
    SocialRig rig;
    rig.helper.scrv_ldb = rig.context.platform.stage.root()->make<Group>();
    EXPECT_THAT(rig.perform(SocialAction::getscore, SocialNext::genleaderboard), IsEmpty());
    EXPECT_THAT(rig.helper.tabscore, ElementsAre(50, 30));
    EXPECT_THAT(rig.game.texts(), Contains(Field(&drive::SeenText::text, "ひつじひつじ")));
    EXPECT_THAT(rig.paths, IsSupersetOf({"%2E%2E%2Fme%3Fx/picture", "7/picture"}));
    EXPECT_TRUE(std::filesystem::exists(friendPhotoFile(rig.context, 2)));
    EXPECT_EQ(rig.context.saveBox.r_ttlfrd, 2);

    rig.answer.body = R"({"data": [{"score": 9, "user": {"id": "7"}}]})";
    EXPECT_THAT(rig.perform(SocialAction::postscore, SocialNext::getscore_mute), IsEmpty());
    EXPECT_THAT(rig.helper.tabscore, ElementsAre(9));
}

TEST(FriendChase, CountsDownToEachFriendInTurn) {
    ServiceRig rig;
    const auto group = rig.context.platform.stage.root()->make<Group>();
    FriendChase chase(rig.context, {50, 30, 10}, group, {});
    for (const auto& [score, needed] : {std::pair(0, 10), {20, 10}, {30, 20}, {60, 60}})
        EXPECT_EQ(chase.updateFBScoreGP(score), needed) << score;
    EXPECT_THAT(group->children(), SizeIs(1));
}

} // namespace
} // namespace qdl::test
