#pragma once

#include "core/codes.hpp"
#include "core/gm/configuration.hpp"
#include "core/mode_table.hpp"
#include "core/save_data.hpp"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qdl {

class LinkBook;
struct BuildSwitches;
struct Links;
struct OwnKeys;
struct Settings;

/// How the stand-in of the game network titles a family's boards.
enum class BoardTitles : std::uint8_t { byMode, byText };

/// What a family holds on the device's game network.
struct NetworkShape {
    AppCode owner;                     ///< whose account holds the lists; the settings give their ids
    std::size_t boards = 0;            ///< the first of them are those of the family's modes, in their order
    std::span<const int> requirements; ///< of each achievement, in the order of `achievementValues`
    bool countsPlays = false;          ///< a phone posts every game to one more board
    BoardTitles titles = BoardTitles::byText;
    bool firstBoardIsTime = false; ///< in seconds, lower is better
    bool postsModeBoards = false;  ///< the start posts the best score of each played local board
    /// What the start posts to the boards, in their own units.
    std::vector<double> (*statistics)(const SaveData& box) = nullptr;
    /// The progress of each achievement.
    std::vector<int> (*achievementValues)(const SaveData& box) = nullptr;
};

/// How the maker's house ads show one of its apps, and what they show in its own build.
struct HouseAd {
    int creative = 0;              ///< its picture among the creatives, "_aV2_" + creative; 0: it has none
    int wide = 0;                  ///< its wide picture, numbered within its family's group; 0: it has none
    bool wideAnimatedOnly = false; ///< its wide picture shows among the animated banners alone, not in the lists
    /// The app whose creative the first full-screen house ad of its build shows; the first creative where its build
    /// promotes no creative of that app.
    AppCode seed = AppCode::Yzam;
    bool promotesOtherGroups = false; ///< it holds all the games of its group, so its build promotes the others alone
};

/// How the table of store links lists an app.
enum class StoreListing : std::uint8_t {
    none,        ///< not at all
    placeholder, ///< by the placeholder of an app that has no store page yet
    trailer,     ///< by the first trailer, or the home page on Android
    released,    ///< by its store page, through its short links where they exist
    pageOnly,    ///< by its store page, where its ids build the link; empty where a short link would be
};

/// The fixed English texts of a family's own share posts. In each, the word SCORE stands for the score.
struct ShareTexts {
    std::span<const std::string_view> posts; ///< one for each of its boards; the app's store link follows each
    std::string_view description;            ///< of its wall post, which bears the name of its master app
    std::string_view caption;
};

/// One of a family's apps, as the stores list it.
struct FamilyApp {
    AppCode code;
    std::string_view name;   ///< of the free edition
    bool isPlayable = false; ///< it is finished: it is listed, and gets a desktop entry
    HouseAd ad;
    StoreListing listing = StoreListing::none;
};

/// A paid edition that the stores sell under a code and a name of its own.
struct SoldEdition {
    AppCode app;
    int edition = 0;
    AppCode product;
    std::string_view name;
    bool listedOffAndroid = false; ///< among the store links as a released app, except on Android
};

/// Everything that the shared layers need to know of a master app and its family. A new family is a new row of
/// `familyTable`; the family's own folder plugs in its scenes and its data module.
struct Family {
    AppCode master;
    std::span<const FamilyApp> apps;       ///< the master app first, then its single-mode apps
    std::span<const SoldEdition> editions; ///< those of its apps that the stores sell under a name of their own
    std::string_view version = "1.0.0";
    Orientation orientation = Orientation::portrait;
    UiTheme uitheme = UiTheme::KDR;
    /// Of its apps' wide pictures in the house ads: 1 unless set; only apps with pictures read it.
    int adGroup = 1;
    std::string_view textGroup;   ///< of its own texts, beside the shared groups
    std::string_view imageFolder; ///< of its maps and sheets, "_img" + code + "/"
    std::string_view soundFolder; ///< the rabbit shares the sheep's
    std::string_view mapFolder;   ///< of its level maps, where another product's folder holds them
    std::string_view actorFolder; ///< of its actors' sheets and controls, the same

    std::span<const SceneKind> scenes; ///< its own, beside the shared loader and language choice
    SceneKind firstScene = SceneKind::menu;
    bool asksLanguage = false; ///< the first run goes to the language choice first, and later runs keep the choice

    std::span<const MenuMode> modeTable;   ///< a row for each of its modes, the offered ones first
    std::span<const ModeCode> modes;       ///< the offered ones, in the order of the cards and boards
    std::span<const ModeCode> listedModes; ///< announced ones whose lists a new box holds, also in their own apps
    bool playsTileMaps = false;            ///< the menu hands the play scene a level map
    bool playMayStrand = false;            ///< a prototype whose play may leave no way on: the player quits the app
    bool combinesMaps = false;             ///< some modes build their maps from a base map and areas
    std::span<const ArcadeRow> arcade;     ///< its prize games, if it has an arcade, in the order of its list
    std::string_view mapChoiceLine;        ///< what the choice of a level map writes to the console, if anything

    std::string_view progressTable;   ///< save box sub-table of its progress; none for a monkey game
    std::size_t progressLevels = 0;   ///< the length of each list of levels in `progressTable`
    const OwnKeys* ownKeys = nullptr; ///< of those that it keeps at the top of the save box, if any

    int ldb_lldbs = 0; ///< local boards of a family without a table of modes; one with modes has one a mode
    NetworkShape network;

    int uipasoy = 0;                ///< the pause button lies this much lower, in points
    int rat_req = 2;                ///< rate requests that the run starts with
    int gpdfc = 0;                  ///< difficulty that the run starts with
    bool gpphyON = false;           ///< the pause also holds the physics engine
    bool adsInPaidEditions = false; ///< the paid editions show ads too
    bool rateBonus = false;         ///< rating the app pays a bonus
    bool showsHelp = true;          ///< the side menu has a help button
    bool offersLanguage = true;     ///< the settings panel has a language button
    bool boardTakesBanner = false;  ///< leaving the local board takes the banner down
    std::string_view helpText;      ///< set: the help panel shows this fixed text under the app's help picture
    ShareTexts shareTexts;          ///< none: its share posts are those of its modes
    /// Sets the links that its apps hold beyond the shared ones, if they hold any.
    void (*ownLinks)(Links& links, const BuildSwitches& build, const Settings& settings,
                     const LinkBook& book) = nullptr;
    bool hasAccounts = true; ///< false: its builds take the stand-in's account row on the phones too

    /// The row of `code` in its table; none if it has none.
    [[nodiscard]] const MenuMode* findMode(ModeCode code) const;
    [[nodiscard]] bool hasProgress() const { return !progressTable.empty(); }
    /// Of its local boards, from 1: the icons of the offered modes, in their order, or else 1 to `ldb_lldbs`.
    [[nodiscard]] std::vector<int> boardNumbers() const;
};

/// A row for every master app.
std::span<const Family> familyTable();

/// The row of `master`. Throws std::out_of_range for a code that is no master app.
const Family& familyOf(AppCode master);

} // namespace qdl
