/*
 * Holds one constant table with a row for each master app, and answers lookups in it. The small
 * arrays and functions at the top are the parts that the rows refer to; the functions for
 * statistics, achievements and links are stored there as pointers and not called here. Static
 * assertions then compare the rows with each other and with the tables of modes, so that a row
 * that breaks a rule stops the build. The functions at the end only read the table, so they need
 * no set-up and can be called in any order.
 */
#include "core/family.hpp"

#include "core/build_switches.hpp"
#include "core/gm/link_book.hpp"
#include "core/gm/links.hpp"
#include "core/rabbit_modes.hpp"
#include "core/settings.hpp"
#include "core/sheep_arcade.hpp"
#include "core/sheep_modes.hpp"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

namespace qdl {
namespace {

using enum AppCode;
using enum SceneKind;
using enum StoreListing;

// Names for `isPlayable`, to make the rows readable. A row that stops after the app's name counts
// as unfinished too.
constexpr bool playable = true;
constexpr bool unfinished = false;

// The numbers of the house ads' pictures: of the creatives, and of the wide ones within the family's group.
constexpr HouseAd masterAd{.creative = 4, .wide = 1, .seed = KV, .promotesOtherGroups = true};
// The two numbers belong to separate series and are equal here by coincidence: `Ypol` has creative
// 6 but wide picture 2. The seed is given because its default, `Yzam`, is the very app whose row
// uses this ad.
constexpr HouseAd huntAd{.creative = 5, .wide = 5, .seed = YRBlia};

// The master app has to stay first, which an assertion below checks. Fields left out take their
// defaults: `Yket` has a wide picture but no creative, and the last three rows are unfinished,
// without pictures and in no store list.
constexpr auto sheepApps = std::to_array<FamilyApp>({
    {YRBlia, "Yorbel Land", playable, masterAd, released},
    {Ypol, "Yorbel Graze", playable, {.creative = 6, .wide = 2}, released},
    {Yket, "Yorbel Save", playable, {.wide = 3}, released},
    {Ydov, "Yorbel Dador", playable, {.creative = 7, .wide = 4}, released},
    {Yzam, "Yorbel Hunt", playable, huntAd, released},
    {Ytiv, "Yorbel Run", playable, {.wide = 6}, released},
    {Ywob, "Yorbel Race", playable, {.wide = 7}, released},
    {Ynuf, "Yorbel Charge", playable, {.wide = 8}, released},
    {Ylaq, "Yorbel Punch", playable, {.creative = 8, .wide = 9, .wideAnimatedOnly = true}, released},
    {Yjod, "Yorbel Shear", unfinished, {}, pageOnly},
    {Yuct, "Yorbel Defend", unfinished, {}, pageOnly},
    {Yvaz, "Yorbel Marathon"},
    {Yrin, "Yorbel Flee"},
    {Ycep, "Yorbel Branch"},
});
constexpr auto sheepEditions = std::to_array<SoldEdition>({
    {YRBlia, 1, YRBliaP, "Yorbel Land PINK"},
    {YRBlia, 2, YRBliaB, "Yorbel Land BLUE"},
});
constexpr auto rabbitApps = std::to_array<FamilyApp>({
    {TVNxor, "Tilvane Garden", playable},
    {Tbak, "Tilvane Harvest", playable, {}, placeholder},
    {Yhix, "Yorbel Hixen", unfinished, {}, placeholder},
    {Ygeb, "Yorbel Bomber", unfinished, {}, pageOnly},
    {Yfum, "Yorbel Areana", unfinished, {}, placeholder},
});
// The rows of `KY`, `Kfar` and `KV` all leave `adGroup` at 1, so their wide pictures 2, 3 and 1
// form one series across three families.
constexpr std::array flyingApps{FamilyApp{KY, "Kadrip Drevno", playable, {.creative = 2, .wide = 2}, released}};
constexpr std::array flyingEditions{
    SoldEdition{.app = KY, .edition = 1, .product = KYP, .name = "Kadrip Drevno PLUS", .listedOffAndroid = true}};
constexpr std::array climbingApps{FamilyApp{Kfar, "Kadrip Pascet", playable, {.creative = 3, .wide = 3}, released}};
constexpr std::array platformerApps{FamilyApp{Kmur2, "Kadrip Quest 2", playable}};
constexpr std::array swipeApps{FamilyApp{Kbis, "Kadrip Vemmo", playable}};
// Being playable, having pictures and being listed are independent: this app is unfinished, yet
// has a creative, a wide picture and a listing by its trailer.
constexpr std::array lurrakApps{FamilyApp{KV, "Kadrip Lurrak", unfinished, {.creative = 1, .wide = 1}, trailer}};

constexpr std::array sheepScenes{menu, gp, govr, ldb};
constexpr std::array rabbitScenes{menu, gp, govr, ldb};
constexpr std::array climbingScenes{menu, gp, govr, ldb};
// The only list with `shop`, and the only one without `govr`.
constexpr std::array flyingScenes{menu, shop, gp, ldb};
constexpr std::array prototypeScenes{menu, gp, govr};
constexpr std::array swipeScenes{menu, gp, govr, ldb};

/// The sheep master app keeps lists for the rabbit modes that it announces, and so do the rabbit and their own apps.
constexpr std::array announcedRabbitModes{ModeCode::Yhix, ModeCode::Ygeb, ModeCode::Yfum};

// Paired by position with the values of `flyingAchievements`: 50 goes with `r_ttlfrd`, 2000 with
// `r_ttlscr`, and so on to 200 for `r_ttlearngems`. A change of order or length in one needs the
// same change in the other.
constexpr std::array flyingRequirements{50, 2000, 200, 100, 10000, 200};

// One value for each of the five boards in the family's row, in board order. The casts are needed
// because a braced list of doubles rejects a variable of type int as a narrowing conversion.
std::vector<double> flyingStatistics(const SaveData& box) {
    return {double(box.r_hiscore), double(box.r_ttlscr), double(box.r_ttlplay), double(box.r_ttlfrd),
            double(box.r_ttlshr)};
}

std::vector<int> flyingAchievements(const SaveData& box) {
    return {box.r_ttlfrd, box.r_ttlscr, box.r_ttlplay, box.r_hiscore, box.r_ttlearncoins, box.r_ttlearngems};
}

// Four values for the row's four boards. The first is the one that `firstBoardIsTime` declares to
// be in seconds, so it has to stay in front.
std::vector<double> climbingStatistics(const SaveData& box) {
    return {box.hscr_cls, double(box.hscr_acd), double(box.hscr_zen), double(box.hscr_rly)};
}

// clang-format off
constexpr auto climbingPosts = std::to_array<std::string_view>({
    R"("Kadrip Pascet"! I climbed 30 tiles in SCORE seconds! Try beat me! )",
    R"("Kadrip Pascet"! I climbed SCORE tiles in Arcade Mode! Try beat me! )",
    R"("Kadrip Pascet"! I climbed SCORE tiles in Zen Mode! Try beat me! )",
    R"("Kadrip Pascet"! I climbed SCORE tiles in Relay Mode! Try beat me! )",
});
// One post for the family's single local board. The space at the end keeps the store link that
// follows apart from the text.
constexpr auto flyingPosts = std::to_array<std::string_view>({
    R"("Kadrip Drevno"! I got SCORE pts! can you do better? )",
});
constexpr auto platformerPosts = std::to_array<std::string_view>({
    R"("Kadrip Quest 2"! I ran SCORE tiles before I fell! Can you go further? )",
});
constexpr auto swipePosts = std::to_array<std::string_view>({
    R"("Kadrip Vemmo"! SCORE points before the foe reached me. Swing the sword and beat that! )",
});
// clang-format on

// The links that a family's apps hold beyond the shared ones.

/// Its own social page, and the other editions.
void sheepLinks(Links& links, const BuildSwitches& build, const Settings& settings, const LinkBook& book) {
    // Set before the market is tested, so that desktop builds get the social page too.
    links.lnk_fb = settings.links.sheepSocial;
    // On the desktop `lnk_plus` keeps whatever it held before the call.
    if (book.market() == Market::desktop)
        return;
    // Both places get the page of the master app here, so that the list has two entries on Android
    // as well.
    if (book.isAndroid()) {
        links.lnk_plus = {book.link(YRBlia, LinkForm::androidPage), book.link(YRBlia, LinkForm::androidPage)};
        return;
    }
    // The second place depends on the running build: the free master app offers `YRBliaP`, while a
    // paid edition or a single-mode app leads to `YRBlia`. The first place is `YRBliaB` in either
    // case.
    const bool isFreeMaster = build.isMasterApp() && !build.isPaid();
    links.lnk_plus = {book.link(YRBliaB, LinkForm::iosStoreApp),
                      book.link(isFreeMaster ? YRBliaP : YRBlia, LinkForm::iosStoreApp)};
}

/// Its trailer, and the PLUS edition.
void flyingLinks(Links& links, const BuildSwitches& /*build*/, const Settings& /*settings*/, const LinkBook& book) {
    links.lnk_vid = book.link(KY, LinkForm::secondTrailer);
    // Asks the `Links` object being filled, not the book, so the shared store links have to be in
    // place before this function runs.
    links.lnk_plus = {links.storeLink(KYP)};
}

/// The first trailer is its own.
void lurrakLinks(Links& links, const BuildSwitches& /*build*/, const Settings& /*settings*/, const LinkBook& /*book*/) {
    // Copies a link that must already be set, so the shared links come first here too.
    links.lnk_vid = links.lnk_trl;
}

/// The sheep's lists on the game network, which the rabbit shares: board i is that of local board number i, and the
/// network's settings give 16 of them.
constexpr NetworkShape sheepLists{.owner = YRBlia, .boards = 16, .countsPlays = true, .titles = BoardTitles::byMode};

// Works on a copy, so `sheepLists` itself stays as it is for the rabbit's row, which does not post
// the mode boards at the start.
constexpr NetworkShape postingModeBoards(NetworkShape shape) {
    shape.postsModeBoards = true;
    return shape;
}

// Designated initialisers must follow the order of the fields in `Family`, and a field left out
// takes its default: the climbing row names no orientation and so is portrait. The spans copy
// nothing, so the arrays behind them must last for the whole run.
constexpr auto families = std::to_array<Family>({
    {.master = YRBlia,
     .apps = sheepApps,
     .editions = sheepEditions,
     .version = "1.9.19",
     .orientation = Orientation::landscape,
     .uitheme = UiTheme::YRB,
     .adGroup = 2,
     .textGroup = "YRBlia",
     .imageFolder = "_imgYRBlia/",
     .soundFolder = "_audYRBlia/",
     .scenes = sheepScenes,
     .asksLanguage = true,
     .modeTable = sheep::modeList,
     .modes = sheepModes,
     .listedModes = announcedRabbitModes,
     .playsTileMaps = true,
     .combinesMaps = true,
     .arcade = sheep::tArcadeCodes,
     .progressTable = "ybd",
     .progressLevels = 1024,
     .network = postingModeBoards(sheepLists),
     .rateBonus = true,
     .ownLinks = sheepLinks},
    {.master = TVNxor,
     .apps = rabbitApps,
     .uitheme = UiTheme::TVN,
     .textGroup = "TVNxor",
     .imageFolder = "_imgTVNxor/",
     .soundFolder = "_audYRBlia/",
     .scenes = rabbitScenes,
     .modeTable = rabbit::modeList,
     .modes = rabbitModes,
     .listedModes = announcedRabbitModes,
     .playsTileMaps = true,
     .mapChoiceLine = "check TVN",
     .progressTable = "tvk",
     .progressLevels = 512,
     .network = sheepLists,
     .offersLanguage = false, // It has no language scene, and speaks the device's language.
     .boardTakesBanner = true},
    {.master = KY,
     .apps = flyingApps,
     .editions = flyingEditions,
     .version = "1.1.3",
     .textGroup = "KY",
     .imageFolder = "_imgKY/",
     .soundFolder = "_audKY/",
     .scenes = flyingScenes,
     .ownKeys = &flyingKeys,
     .ldb_lldbs = 1,
     .network = {.owner = KY,
                 .boards = 5,
                 .requirements = flyingRequirements,
                 .statistics = flyingStatistics,
                 .achievementValues = flyingAchievements},
     .uipasoy = 64,
     .rat_req = 0,
     .gpdfc = 1,
     .gpphyON = true,
     .adsInPaidEditions = true,
     .offersLanguage = false, // its texts are English, as in the other monkey games
     .helpText = "Tap to fly over as many obstacles as you can!",
     .shareTexts = {.posts = flyingPosts,
                    .description = "Tap to fly over as many obstacles as you can! Can you go further than me!?",
                    .caption = "Take to the air and see how far you get!"},
     .ownLinks = flyingLinks},
    {.master = Kfar,
     .apps = climbingApps,
     .version = "1.1.0",
     .textGroup = "Kfar",
     .imageFolder = "_imgKfar/",
     .soundFolder = "_audKfar/",
     .scenes = climbingScenes,
     .ownKeys = &climbingKeys,
     .ldb_lldbs = 4,
     .network = {.owner = Kfar, .boards = 4, .firstBoardIsTime = true, .statistics = climbingStatistics},
     .showsHelp = false,
     .offersLanguage = false,
     .shareTexts = {.posts = climbingPosts,
                    .description = "Climb as high as you can! Can you climb higher than me!?",
                    .caption =
                        "Addictive tile climbing game with adorable character and quality graphics, let's climb!"}},
    {.master = Kmur2,
     .apps = platformerApps,
     .textGroup = "Kmur2",
     .imageFolder = "_imgKmur2/",
     .soundFolder = "_audYRBlia/",
     .mapFolder = "_imgKpuv/",
     .actorFolder = "_imgKV2/",
     .scenes = prototypeScenes,
     .network = {.owner = Kmur2},
     .shareTexts = {.posts = platformerPosts,
                    .description = "Run and jump from island to island! Can you get further than me!?",
                    .caption = "Run, jump and land on every ledge of the floating islands!"},
     .hasAccounts = false},
    {.master = Kbis,
     .apps = swipeApps,
     .textGroup = "Kbis",
     .imageFolder = "_imgKbis/",
     .soundFolder = "_audKY/",
     .scenes = swipeScenes,
     .playMayStrand = true, // after a cut, the arena stays without an enemy
     .network = {.owner = Kbis},
     .shareTexts = {.posts = swipePosts,
                    .description = "Swing the sword and cut down the foe before it reaches you!",
                    .caption = "A sword on a spring, and one foe that never gives up."},
     .hasAccounts = false},
    {.master = KV,
     .apps = lurrakApps,
     .textGroup = "KV",
     .imageFolder = "_imgKV/",
     .soundFolder = "_audKV/",
     .network = {.owner = KV},
     .ownLinks = lurrakLinks},
});

/// What the compiler checks of every family's table of modes: one icon a mode, the offered ones first, and `modes`
/// the offered ones in the table's order.
constexpr bool hasSoundModes(const Family& family) {
    // The comparison also fails on a difference in length, so a mode marked as offered but absent
    // from `modes` is caught. A family without a table of modes must leave `modes` empty as well.
    auto offered = family.modeTable | std::views::filter(&MenuMode::isOffered);
    return hasDistinctIcons(family.modeTable) && offersFirst(family.modeTable) &&
           std::ranges::equal(family.modes, offered | std::views::transform(&MenuMode::code));
}

static_assert(std::ranges::all_of(families, hasSoundModes));
// Both are given or neither is: "ybd" with 1024 levels passes, and so does a monkey game with no
// name and 0. A name alone or a number alone stops the build.
static_assert(std::ranges::all_of(families,
                                  [](const Family& family) {
                                      return family.progressTable.empty() == (family.progressLevels == 0);
                                  }),
              "a family with a progress table gives its number of levels");
// The test for an empty list comes first because `front()` on an empty span is undefined.
static_assert(std::ranges::all_of(families,
                                  [](const Family& family) {
                                      return !family.apps.empty() && family.apps.front().code == family.master;
                                  }),
              "a family's apps begin with its master app");
static_assert(std::ranges::all_of(families,
                                  [](const Family& family) {
                                      // A family that declares no boards is exempt, and so are
                                      // modes that are not offered. With the 16 boards of the
                                      // sheep and the rabbit, an offered mode with icon 17 would
                                      // stop the build.
                                      return family.network.boards == 0 ||
                                             std::ranges::all_of(family.modeTable, [&](const MenuMode& mode) {
                                                 // The icon is signed and the number of boards
                                                 // unsigned. `std::cmp_less_equal` compares their
                                                 // true values, where a plain `<=` could turn a
                                                 // negative icon into a huge number.
                                                 return !mode.isOffered ||
                                                        std::cmp_less_equal(mode.tModeIcon, family.network.boards);
                                             });
                                  }),
              "each offered mode's local board has a list of its number on the game network");

/// How many apps have the house ad's creative `number`.
constexpr std::ptrdiff_t creativesNumbered(int number) {
    // Counts over all families, since the creatives form one series. It is meant for numbers from
    // 1: 0 would count the apps without a creative.
    std::ptrdiff_t count = 0;
    for (const Family& family : families)
        count += std::ranges::count(family.apps, number, [](const FamilyApp& app) { return app.ad.creative; });
    return count;
}

static_assert(
    [] {
        // With no creative at all `last` would stay 1, and the loop below would then fail on
        // number 1.
        int last = 1;
        // Stops before the first number that no app has. The present rows use 1 to 8, so `last`
        // ends at 8.
        while (creativesNumbered(last + 1) > 0)
            ++last;
        // Finds duplicates: two apps with creative 3 would give a count of 2.
        for (int number = 1; number <= last; ++number)
            if (creativesNumbered(number) != 1)
                return false;
        // Finds numbers beyond a gap, which the search above does not reach. Creatives 1, 2 and 4
        // would give a `last` of 2 but 3 apps in all, and the build would stop.
        std::ptrdiff_t all = 0;
        for (const Family& family : families)
            all += std::ranges::count_if(family.apps, [](const FamilyApp& app) { return app.ad.creative > 0; });
        return all == last;
    }(),
    "the creatives are numbered from 1 without a gap, one an app, as the rows of the house ads that show them");

} // namespace

// Searches the whole table, so it finds modes that are not offered too. The pointer leads into the
// table itself and is not the caller's to delete.
const MenuMode* Family::findMode(ModeCode code) const {
    const auto found = std::ranges::find(modeTable, code, &MenuMode::code);
    return found == modeTable.end() ? nullptr : &*found;
}

// The climbing game has no table of modes and 4 boards, so it gets 1, 2, 3, 4; a family with
// neither gets an empty list.
std::vector<int> Family::boardNumbers() const {
    std::vector<int> boards;
    for (const MenuMode& mode : modeTable)
        if (mode.isOffered)
            boards.push_back(mode.tModeIcon);
    // Tests the table, not the result: a family whose table offers no mode gets no boards,
    // whatever `ldb_lldbs` says.
    if (modeTable.empty())
        for (int board = 1; board <= ldb_lldbs; ++board)
            boards.push_back(board);
    return boards;
}

std::span<const Family> familyTable() {
    return families;
}

// Only a master app's code is found: `Yzam` is one of the sheep's apps, but asking for it throws.
// The reference stays valid for the whole run.
const Family& familyOf(AppCode master) {
    const auto* found = std::ranges::find(families, master, &Family::master);
    if (found == families.end())
        throw std::out_of_range("no family has the master app " + std::string(spelling(master)));
    return *found;
}

} // namespace qdl
