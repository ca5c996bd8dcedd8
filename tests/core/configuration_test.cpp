/*
 * Builds game models from an app identity, a platform name, settings and texts, and checks the
 * links, accounts, promotions and wording that come out. The fixture loads the example settings,
 * and its Texts follow the variable lng, so a test switches language by assigning lng. Links are
 * settled when a model is built, whereas its texts can be renewed later through udtLocaleData().
 * Further tests feed broken files to loadSettings, build promotion lists without a model, and
 * count banner frames.
 */
#include "core/build_switches.hpp"
#include "core/family.hpp"
#include "core/gm.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"
#include "fakes/fake_platform.hpp"
#include "platform/base/error.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using namespace testing;
using enum AppCode;

struct Configuration : Test, FakePlatform {
    GameModel configure(const AppIdentity& app, const std::string& platformName) {
        return {BuildSwitches(app, platformName), settings, texts, {.taud = SoundTable(platform)}};
    }

    Settings settings = loadSettings(QUENDRAL_DOCS "/settings.example.json");
    // Must stay above texts, which is built with it and goes on reading the language from it.
    Language lng = Language::en;
    Texts texts{assets, YRBlia, lng};
};

std::vector<AppCode> appsOf(const std::vector<PromotionRow>& rows) {
    std::vector<AppCode> apps;
    for (const auto& row : rows)
        apps.push_back(row.app);
    return apps;
}

TEST_F(Configuration, LinksAndAccountsFollowPlatformAndLanguage) {
    struct Case {
        std::string platformName;
        Language language;
        std::string storeLink;
        std::string trackingId;
        std::string bannerUnit;
    };
    // On the phones, simplified Chinese swaps the short link for a store link, and Android then
    // gets a different store from iPhone. Linux takes the iPhone's store link but has a tracking
    // id of its own and no banner unit.
    for (const Case& expected :
         {Case{"iPhone OS", Language::en, "https://short.example/dador-i", "tracking-ios", "banner-ios"},
          Case{"iPhone OS", Language::zhHans, "https://ios-store.example/app/id100000003", "tracking-ios",
               "banner-ios"},
          Case{"Android", Language::zhHant, "https://short.example/dador-a", "tracking-android", "banner-android"},
          Case{"Android", Language::zhHans, "https://second-store.example/android?p=example.studio.dador",
               "tracking-android", "banner-android"},
          Case{"Linux", Language::ja, "https://ios-store.example/app/id100000003", "tracking-desktop", ""}}) {
        lng = expected.language;
        // A new model is needed for each case, since a change of language does not touch the links
        // of an existing one.
        const auto GM = configure({}, expected.platformName);
        EXPECT_EQ(GM.storeLink(Ydov), expected.storeLink);
        EXPECT_EQ(GM.ana_gaid, expected.trackingId);
        EXPECT_EQ(GM.Ads_adMob_ID_Banner, expected.bannerUnit);
        EXPECT_EQ(GM.storeLink(Ypol), "") << "half a link is no link";
    }
    EXPECT_THAT(configure({YRBlia, YRBlia}, "iPhone OS").lnk_plus,
                ElementsAre(EndsWith("id100000012"), EndsWith("id100000011")));
    EXPECT_THAT(configure({KY, KY}, "Linux").monkeyShareTexts,
                ElementsAre(EndsWith("better? https://ios-store.example/app/id100000020")));
}

/// The platformer has no accounts of its own: on a phone too it takes the stand-in's, and it shares one text.
TEST_F(Configuration, ThePlatformerTakesTheStandInsAccountsEverywhere) {
    const AppIdentity platformer{.code = Kmur2, .master = Kmur2, .product = Kmur2};
    for (const char* platformName : {"iPhone OS", "Linux"})
        EXPECT_EQ(configure(platformer, platformName).ana_gaid, "tracking-desktop") << platformName;
    // Kfar is the contrast: on a phone its id stays empty instead of becoming tracking-desktop.
    EXPECT_EQ(configure({.code = Kfar, .master = Kfar, .product = Kfar}, "iPhone OS").ana_gaid, "");
    EXPECT_THAT(configure(platformer, "Linux").monkeyShareTexts, ElementsAre(HasSubstr("I ran SCORE tiles")));
}

TEST_F(Configuration, AnAppWithoutAccountsOfItsOwnTakesTheStandInsRowOnEveryPlatform) {
    for (const std::string platformName : {"iPhone OS", "Linux"})
        EXPECT_EQ(configure({.code = Kbis, .master = Kbis, .product = Kbis}, platformName).ana_gaid, "tracking-desktop")
            << platformName;
    EXPECT_THAT(configure({.code = Kbis, .master = Kbis, .product = Kbis}, "Linux").monkeyShareTexts,
                ElementsAre(HasSubstr("SCORE points")));
}

TEST_F(Configuration, AnAppLeavesItselfOutOfTheWidePromotions) {
    const auto snake = makePromotion(Ydov, {});
    // Ydov is still among these rows. What leaves a number out is ads_avlb, which runs from 1 to
    // 11 without 7.
    EXPECT_THAT(appsOf(snake.lnk_adV2), ElementsAre(KV, KY, Kfar, YRBlia, Yzam, Ypol, Ydov, Ylaq));
    EXPECT_THAT(snake.ads_avlb, ElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 10, 11));
    EXPECT_THAT(appsOf(snake.Link_GIF[0]), ElementsAre(KV, YRBlia, Ywob));
    // Rows are counted from 1, so 5 is Yzam in the lnk_adV2 list above. When Yzam itself is the
    // app, the start moves to 4.
    EXPECT_EQ(snake.ads_pmtapp, 5);
    EXPECT_EQ(makePromotion(Yzam, {}).ads_pmtapp, 4);
    EXPECT_THAT(makePromotion(Ylaq, {}).lnk_tadL, SizeIs(11));

    const auto master = makePromotion(YRBlia, {});
    EXPECT_THAT(appsOf(master.lnk_adV2), ElementsAre(KV, KY, Kfar));
    EXPECT_THAT(appsOf(master.lnk_tadB), ElementsAre(KV, KY, Kfar));
    EXPECT_EQ(master.ads_pmtapp, 1);
}

/// A build that promotes the other group alone, seeded with an app of that group that has a wide picture but no
/// creative: the first full-screen house ad shows the first row, not one past the creatives.
TEST_F(Configuration, TheFirstHouseAdShowsTheFirstRowWhereTheSeededAppHasNoCreative) {
    static constexpr std::array monkeys{FamilyApp{KV, "", true, {.creative = 1, .wide = 1}},
                                        FamilyApp{KY, "", true, {.wide = 2}}, FamilyApp{Kfar, "", true, {.wide = 3}},
                                        FamilyApp{Kbis, "", true, {.wide = 4}}};
    static constexpr std::array sheep{
        FamilyApp{YRBlia, "", true, {.creative = 2, .wide = 1, .seed = Kbis, .promotesOtherGroups = true}}};
    const std::array families{Family{.master = KV, .apps = monkeys},
                              Family{.master = YRBlia, .apps = sheep, .adGroup = 2}};
    const auto promotion = makePromotion(families, YRBlia, {});
    // The seed Kbis is fourth among the wide pictures, but KV alone has a creative, so lnk_adV2
    // has one row. Starting at 4 would point past its end; the start therefore falls back to 1.
    // Both lists are asserted first, because the last check means nothing if they differ.
    ASSERT_THAT(appsOf(promotion.lnk_tadL), ElementsAre(KV, KY, Kfar, Kbis));
    ASSERT_THAT(appsOf(promotion.lnk_adV2), ElementsAre(KV));
    EXPECT_EQ(promotion.ads_pmtapp, 1);
}

TEST_F(Configuration, ALanguageChangeRenewsTheTextsButNotTheNameOrTheLinks) {
    auto GM = configure({}, "iPhone OS");
    // A copy, taken before udtLocaleData() overwrites the messages it is compared with.
    const auto english = GM.shrmsg;
    lng = Language::zhHans;
    GM.udtLocaleData();
    EXPECT_EQ(GM.usr_dnm, "请输入玩家名称");
    EXPECT_NE(GM.shrmsg.at(ModeCode::Ydov), english.at(ModeCode::Ydov));
    // The default name in usr_dnm follows the language, while usr_name keeps the English wording
    // it got when the model was built.
    EXPECT_EQ(GM.usr_name, "Enter Your Name");
    EXPECT_EQ(GM.storeLink(Ydov), "https://short.example/dador-i");
    EXPECT_THAT(assets.missing(), IsEmpty());
}

TEST_F(Configuration, AMissingTextIsReportedAndReadsAsEnglishOrItsKey) {
    // The mode's name exists in English alone, while both entries of the list have Japanese, so
    // the first must be reported and the list must not.
    files.write("texts/TVNxor.json", R"({"Tbak": {"mode": {"en": "Harvest"}, "incd": [{"ja": "一"}, {"ja": "二"}]}})");
    lng = Language::ja;
    const Texts rabbit(assets, TVNxor, lng);
    EXPECT_THAT(rabbit.listOfMode(ModeCode::Tbak, "incd"), ElementsAre("一", "二"));
    EXPECT_EQ(rabbit.ofMode(ModeCode::Tbak, "mode"), "Harvest");
    EXPECT_EQ(rabbit.get("System", "nothing"), "nothing");
    // Falling back to English is reported just like a key that is not there at all. The mode was
    // asked for first but stands second, so the order is not that of the requests.
    EXPECT_THAT(assets.missing(), ElementsAre(HasSubstr("System.nothing"), HasSubstr("TVNxor.Tbak.mode")));
}

TEST_F(Configuration, ABadSettingsFileIsNamedWithItsFaultAndNoSecret) {
    // Each content but the empty one, the bare list and the last two carries the word "hush" where
    // a secret or a link would be. The first breaks off inside it, and a JSON parser's own message
    // may quote the text it read last, so the refusal must give the line without that quote.
    for (const auto& [content, fault] : std::map<std::string, std::string>{
             {"{\"microblog\":\n{\"consumerSecret\": \"hush", "line 2"},
             {"", "line 1"},
             {"[]", "must be an object"},
             {R"({"microblog": {"consumerSecret": ["hush"]}})", R"("microblog" "consumerSecret" must be a text)"},
             {R"({"links": {"hoem": "hush"}})", R"("hoem" is no known setting)"},
             {R"({"products": {"Ynew": {}}})", "no app code"},
             {R"({"probeHosts": [80]})", "list of texts"}}) {
        files.write("settings.json", content);
        EXPECT_THAT([&] { loadSettings(files.path() / "settings.json"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr("settings.json"), HasSubstr(fault), Not(HasSubstr("hush")))));
    }
    // A folder in place of a file must be refused with the same Error type.
    EXPECT_THROW(loadSettings(files.path()), Error);
}

TEST_F(Configuration, AMessageQuotesALongKeyOnlyInPart) {
    // The key is over five million bytes long, so a message that quoted it whole would be useless
    // in a log.
    const std::string key = "ひ" + std::string(5 << 20, 'k');
    files.write("settings.json", fmt::format(R"({{"links": {{"{}\n": "x"}}}})", key));
    try {
        loadSettings(files.path() / "settings.json");
        // Without this line the test would pass if nothing were thrown.
        ADD_FAILURE() << "the key was taken";
    } catch (const Error& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, AllOf(HasSubstr("\"ひkkkk"), HasSubstr("...\" is no known setting")));
        // The path is added to the limit because the length of the temporary folder's name varies
        // between machines.
        EXPECT_LT(message.size(), 200 + (files.path() / "settings.json").string().size());
    }
}

TEST(AdPacing, AHouseBannerIsReplacedOnceOnItsFrame361) {
    // Starting from 360, the call for frame 361 alone returns true. Running on to 800 covers more
    // than two such spans, so a second replacement around frame 722 would be noticed.
    AdPacing pacing{.ads_rldbn = true, .ads_cntrldbn = 360};
    for (int frame = 1; frame <= 800; ++frame)
        ASSERT_EQ(pacing.countBannerFrame(), frame == 361) << frame;
}

} // namespace
} // namespace qdl::test
