#include "services/service_fixture.hpp"
#include "services/share/share_panel.hpp"

namespace qdl::test {
namespace {

using namespace testing;

struct SharePanelTest : Test, ServiceRig {
    SharePanel share{context};
};

TEST_F(SharePanelTest, StaysOpenForSeveralSharesAndIsDeafWhileItCloses) {
    const auto panel = share.init(context.platform.stage.root(), "Baa");
    game.wait(200ms);
    game.tap("share.sms");
    EXPECT_EQ(game.timesLogged("tap_shareSMS"), 0);
    game.tap("share.email");
    EXPECT_THAT(calls("showMailPopup", "subject"), ElementsAre("Check out \"Yorbel Dador\""));
    game.tap("share.close");
    EXPECT_THAT(game.buttons(), IsEmpty());
    game.wait(200ms);
    EXPECT_FALSE(panel);
}

TEST_F(SharePanelTest, APostCarriesTheStoreLinkOnlyIfThereIsOne) {
    for (const auto& [link, text] :
         {std::pair("", "42!"), {"xxxxxxxxx", "42!"}, {"https://s.example/1", "42!\nhttps://s.example/1"}}) {
        context.GM.ads_lnkapp[AppCode::Ydov] = link;
        share.shareMessage(ShareKind::twitter, "SCORE!", {{"SCORE", "42"}});
        EXPECT_EQ(game.clipboard(), text);
    }
}

} // namespace
} // namespace qdl::test
