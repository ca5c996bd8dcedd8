// Opens every panel and dialog with the real fonts, on the extremes of screen shape and in every language.
// With QUENDRAL_SHOTS set to a folder, it also leaves a picture of each there.

#include "app/app_table.hpp"
#include "desktop/graphics/darkroom.hpp"
#include "desktop/graphics/desktop_graphics.hpp"
#include "drive/sight.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "framework/dialogs/clear_menu.hpp"
#include "framework/dialogs/message.hpp"
#include "framework/dialogs/rate_request.hpp"
#include "framework/dialogs/tutorial_layer.hpp"
#include "framework/language_change.hpp"
#include "framework/reminders.hpp"
#include "framework/rewards/rewards.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/spare/direction_pad.hpp"
#include "framework/ui/board_view.hpp"
#include "screens/language_scene.hpp"
#include "sheep/sheep_data.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

// One screen to try: the code of the app, which decides the orientation, and the size in pixels.
struct Phone {
    const char* app;
    Vec2 pixels;
};

// Each orientation gets a squat 4:3 screen and a long one of 1386 x 640. 960 x 640 is the
// landscape content doubled exactly.
constexpr std::array phones{Phone{"Ydov", {960, 720}}, Phone{"Ydov", {960, 640}}, Phone{"Ydov", {1386, 640}},
                            Phone{"Tbak", {720, 960}}, Phone{"Tbak", {640, 1386}}};

/// The framework without an app round it, as no portrait app has scenes yet. All of them wear the sheep's theme.
struct Showroom {
    // `build` has to exist before `platform`, as the screen is fitted to its orientation. Members
    // are initialised in the order they are declared, so moving them can break this.
    Showroom(const Phone& phone, Language language)
        : build(identifyApp(phone.app, 0), "Linux"),
          platform({console, assets, graphics, mixer, host}, Screen::fit(build.GAME_ORIENTATION, phone.pixels),
                   folder.path(), 1) {
        GM.pthit = "_imgThemeYRB/";
        GM.thmsh = "thmshYRB";
        // Comes before the texts below are fetched, so that they are in the language under test.
        applyLanguage(context, language);
        const ModeCode mode = build.isLandscape() ? ModeCode::Yzam : ModeCode::Tbak;
        GM.tutmode = texts.ofMode(mode, "mode");
        GM.tuttext = texts.ofMode(mode, "hint");
        GM.tutdtl = texts.ofMode(mode, "detail");
        GM.txtpas = build.isLandscape() ? "" : "2-14";
        platform.stage.background = Color::hex(0x8fd16a);
    }

    // Members die in reverse order, so `context` and the globals would go before `platform`.
    // Scenes hold on to the context, and therefore have to go first, while everything still
    // stands.
    ~Showroom() { platform.scenes.clear(); }

    void wait(Millis time) {
        // A started frame counts whole: 20 ms takes 2 steps.
        for (Millis passed = 0ms; passed < time; passed += frameTime)
            platform.step();
    }

    // Presses the first shown button of this name that has a point to touch; others of the same
    // name are passed over. Both touches are sent without a step between them, and the wait then
    // gives whatever opens time to settle.
    void tap(std::string_view name) {
        for (const auto& button : sight.shownButtons())
            if (const auto point = sight.pointToTouch(button); point && button->name == name) {
                platform.input.touch(TouchPhase::began, *point);
                platform.input.touch(TouchPhase::ended, *point);
                return wait(600ms);
            }
        // FAIL returns from this function only. The caller goes on, and the layout is still
        // checked after a failed tap.
        FAIL() << "cannot tap " << name;
    }

    // Each name is tapped on what the one before it opened: {"pas", "hlp"} goes through the pause
    // panel to the help.
    void openUi(UiMode mode, std::initializer_list<std::string_view> taps) {
        newUI(context, root, mode);
        for (const auto name : taps)
            tap(name);
    }

    TemporaryFolder folder;
    Console console{[](std::string_view) {}};
    Assets assets{{bakedAssets()}, console};
    // The real graphics, because the fake ones make every character equally wide and would hide a
    // text that is too long.
    DesktopGraphics graphics{assets, console};
    FakeMixer mixer;
    FakeHost host;
    const BuildSwitches build;
    Platform platform;
    const Settings settings;
    Globals globals;
    const Texts texts{assets, build.APP_MASTER, globals.lng};
    GameModel GM{build, settings, texts, data_YRBlia(platform, build)};
    SaveBox saveBox{folder.path(), platform.saves, build, {host.date, {}}};
    SaveFile saveFile{folder.path(), platform.saves};
    LocalBoards boards{saveFile};
    EventLog log{console, GM, build.debug};
    GameClock clock{platform};
    QDLmng framework;
    // Takes nearly everything above it, so it has to be declared after all of that.
    Context context{platform, build, settings, texts, GM, globals, saveBox, saveFile, boards, log, clock, framework};
    Handle<Group> root = platform.stage.root();
    drive::Sight sight{platform};
};

// The name becomes part of the test's name and of the picture's file name, so it must be unique
// and hold only letters, digits or underscores. A plain function pointer accepts only lambdas that
// capture nothing.
struct Exhibit {
    const char* name;
    void (*open)(Showroom&);
};

void showLanguages(Showroom& room) {
    // The scene must be registered under its name before `gotoScene` asks for it. The factory
    // keeps a reference to the room, whose destructor clears the scenes.
    room.platform.scenes.add(room.GM.scnstn, [&room](const SceneEntry& entry) {
        return std::make_unique<LanguageScene>(entry, room.context);
    });
    room.platform.scenes.gotoScene(room.GM.scnstn, {.params = {{"setting", "lanSelect"}}});
}

void showVideoOffer(Showroom& room) {
    genButtonVideoReward(room.context, room.root, room.root, {80, 40});
    room.tap("video");
}

void showThanks(Showroom& room) {
    // Sets the flag as though a video had just run to its end, then polls once, without waiting
    // for the game to do so.
    room.globals.Ads_VideoCompleted = true;
    pollVideoReward(room.context);
}

void showRating(Showroom& room) {
    // Leaves the counter one short of its threshold, so that this very request is the one that
    // shows.
    room.GM.rat_req = room.GM.rat_reqshw - 1;
    showRateRequest(room.context);
}

void showAlert(Showroom& room) {
    // Title, message and two rewards together, so that each has to find room beside the others.
    showQDLAlert(room.context, {.group = room.root,
                                .ttl = room.texts.get("GamePlay", "tacdearn"),
                                .msg = room.texts.get("GamePlay", "cacdearn"),
                                .rewards = {{Currency::token, 12}, {Currency::coin, 350}}});
}

void showRateCheck(Showroom& room) {
    room.GM.rat_req = room.GM.rat_reqshw - 1;
    room.saveBox.rate[room.GM.version] = RateState::checking;
    showRateRequest(room.context, {.skipsCheck = true});
}

void showTimeMachine(Showroom& room) {
    room.GM.rwd_daily = {400, 4};
    room.saveBox.r_ttldrwd = 3;
    // Moves the saved day of the last reward on by one, while the fake host's clock stands still
    // at 1 March 2026.
    ++room.saveBox.d_lastdrwd.day;
    checkDailyReward(room.context);
}

void showBoard(Showroom& room) {
    room.boards.initLocalLeaderboard(1, AppCode::YRBlia, room.GM.ldb_nm, room.GM.ldb_scr);
    // 25 characters, more than a name may have, to fill the row's width.
    room.GM.usr_name = "A player with a long name";
    room.boards.updateLocalLeaderboard(AppCode::YRBlia, 1, room.GM.usr_name, 450, ScoreOrder::large);
    formLocalLeaderboard(room.context, genScrollView(room.context, room.root), AppCode::YRBlia, 1);
}

// clang-format off
constexpr Exhibit exhibits[]{
    {"languages", showLanguages},
    {"settings",  [](Showroom& room) { room.openUi(UiMode::menu, {"stn"}); }},
    {"credits",   [](Showroom& room) { room.openUi(UiMode::menu, {"crd"}); }},
    {"pause",     [](Showroom& room) { room.openUi(UiMode::play, {"pas"}); }},
    {"help",      [](Showroom& room) { room.openUi(UiMode::play, {"pas", "hlp"}); }},
    {"options",   [](Showroom& room) { room.openUi(UiMode::play, {"pas", "stn"}); }},
    {"countdown", [](Showroom& room) { room.openUi(UiMode::play, {"pas", "rsm"}); }},
    {"cleared",   [](Showroom& room) { room.openUi(UiMode::play, {}); room.GM.doShowClear = true; }},
    {"tutorial",  [](Showroom& room) { newLayer(room.context, room.root, {room.GM.tutmode, room.GM.tuttext}); }},
    {"offer",     showVideoOffer},
    {"thanks",    showThanks},
    {"reminders", [](Showroom& room) { offerReminders(room.context); }},
    {"rating",    showRating},
    {"rated",     [](Showroom& room) { room.saveBox.rate[room.GM.version] = RateState::done; showRating(room); }},
    {"checking",  showRateCheck},
    {"alert",     showAlert},
    {"vortex",    showTimeMachine},
    {"pad",       [](Showroom& room) { genController(room.context, room.root); }},
    {"chart",     [](Showroom& room) { room.saveBox.drwdgot = 12; showRewardChart(room.context); room.wait(2s); }},
    {"cards",     [](Showroom& room) { showRewardChoice(room.context); }},
    {"picked",    [](Showroom& room) { showRewardChoice(room.context); room.tap("card.2"); }},
    {"bonus",     [](Showroom& room) { genBottonBonusReward(room.context, room.root, {40, 99}); room.tap("bonus.2"); }},
    {"stars",     [](Showroom& room) { genClearMenu(room.context, room.root, 2); }},
    {"board",     showBoard},
};
// clang-format on

struct Item {
    std::string name;
    // In content coordinates and already without its margin, so boxes from different groups can be
    // compared.
    Rect box;
    bool isText;
};

/// Cells and lines of text have a clear margin round their ink.
Rect inkOf(const Rect& box) {
    // Taken off every side: [0, 0, 48, 48] becomes [4, 4, 44, 44]. Neighbours may thus overlap by
    // up to 8 before they count as colliding.
    constexpr double margin = 4;
    return {box.left + margin, box.top + margin, box.right - margin, box.bottom - margin};
}

bool encloses(const Rect& outer, const Rect& inner) {
    // The union grows as soon as any part of `inner` sticks out. Equal boxes enclose each other.
    return outer.united(inner) == outer;
}

std::vector<Item> itemsOf(const Showroom& room) {
    std::vector<Item> items;
    // Texts go in before buttons, and `collide` relies on this order.
    for (const auto& [text, box] : room.sight.texts())
        items.push_back({text, inkOf(box), true});
    // A button without a point to touch is left out, so it cannot collide with what lies over it.
    for (const auto& button : room.sight.shownButtons())
        if (room.sight.pointToTouch(button))
            items.push_back({button->name, inkOf(button->contentBounds()), false});
    return items;
}

/// A caption lies on its button; nothing else may lie on anything.
bool collide(const Item& first, const Item& second) {
    // Only a text in `first` can be a caption. With the button first, its own caption would be
    // reported as a collision.
    const bool isCaption = first.isText && !second.isText && encloses(second.box, first.box);
    return first.box.overlaps(second.box) && !isCaption;
}

/// A window that shows the middle of a text shows all of it, so that no line is cut through.
void expectWholeTexts(const Showroom& room) {
    drive::visitShown(room.root, [](const Handle<Node>& node) {
        const auto text = node.as<Text>();
        // Leaves this node only; the walk goes on with the next.
        if (!text || text->text().empty())
            return;
        const Rect box = inkOf(text->contentTransform()(text->inkBounds()));
        // Climbs through every group above the text, since the window that cuts it may be several
        // levels up.
        for (auto group = node->parent(); group; group = group->parent()) {
            // A text whose middle is hidden counts as scrolled away, and may be cut by this
            // window.
            if (!group->reveals(group->contentToLocal(box.centre())))
                continue;
            for (const Vec2 corner : {Vec2{box.left, box.top}, Vec2{box.right, box.bottom}})
                EXPECT_TRUE(group->reveals(group->contentToLocal(corner))) << text->text() << " is cut by its window";
        }
    });
}

void expectTidy(const Showroom& room) {
    expectWholeTexts(room);
    const std::vector<Item> items = itemsOf(room);
    // Without this, an exhibit that failed to open would pass, as the loops below would have
    // nothing to check.
    EXPECT_FALSE(items.empty());
    for (auto item = items.begin(); item != items.end(); ++item) {
        EXPECT_TRUE(encloses(room.platform.screen.visible(), item->box)) << item->name << " is cut off";
        // Starting after `item` compares each pair once, and always with the earlier one first.
        for (auto other = item + 1; other != items.end(); ++other)
            EXPECT_FALSE(collide(*item, *other)) << item->name << " overlaps " << other->name;
    }
    EXPECT_THAT(room.assets.missing(), testing::IsEmpty());
}

using Layout = testing::TestWithParam<Exhibit>;

// Each exhibit is opened 5 x 4 = 20 times, in a new room each time, so no saved state or open
// dialog carries over.
TEST_P(Layout, NothingOverlapsOrIsCutOff) {
    for (const Phone& phone : phones) {
        for (const Language language : {Language::en, Language::ja, Language::zhHans, Language::zhHant}) {
            const std::string title =
                fmt::format("{}-{}x{}-{}", GetParam().name, phone.pixels.x, phone.pixels.y, spelling(language));
            SCOPED_TRACE(title);
            Showroom room(phone, language);
            GetParam().open(room);
            // Some exhibits only set a flag or start an animation, and need frames before there is
            // anything to see.
            room.wait(200ms);
            // Taken after the same wait as the checks, so the picture shows what they judge.
            if (const char* folder = std::getenv("QUENDRAL_SHOTS"))
                Darkroom(room.platform.stage, room.graphics, room.console)
                    .photograph(phone.pixels)
                    .save(fmt::format("{}/{}.png", folder, title));
            expectTidy(room);
        }
    }
}

// The exhibit's name replaces the running number in the test's name, so one panel can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Framework, Layout, testing::ValuesIn(exhibits),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace qdl::test
