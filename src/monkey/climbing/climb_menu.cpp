/*
 * Runs the climbing game's menu, where the player picks a mode, three skins and a name. The
 * constructor loads the stored choices into the shared run_, create() builds controls that show
 * them, and each control writes its change to run_ and to the saved data at once. Starting a mode
 * sets the run's mode and its board, then fades to the play scene, which reads both skins and mode
 * from run_.
 */
#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/scene_ui/scene_ui.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/climbing/backdrop.hpp"
#include "monkey/climbing/climb_pictures.hpp"
#include "monkey/climbing/climb_screens.hpp"
#include "monkey/shared/menu_ads.hpp"
#include "services/services.hpp"

#include <array>

namespace qdl {
namespace {

constexpr std::size_t longestName = 16; ///< bytes
constexpr double menuDrift = 0.1;       ///< points a frame of the walls
constexpr double modeGap = 48;
constexpr double selectorGap = 84;
constexpr Vec2 nameSize{120, 24};
const TextStyle nameStyle{.size = 17, .color = Color::hex(0xfff3c4), .emboss = Color::hex(0x2f2446)};

/// A stored choice of 1 to `count`, or 1.
int validChoice(int value, int count) {
    return value >= 1 && value <= count ? value : 1;
}

} // namespace

// Runs before create(), whose buttons and label read run_. The stored numbers pass through
// validChoice(), since they later pick flipbook frames and sheet cells and must be 1 to 4.
ClimbMenuScene::ClimbMenuScene(const SceneEntry& entry, const Context& context, Services& services, ClimbRun& run)
    : ClimbScreen(entry, context, services, run) {
    // The hand-over of every visit.
    if (const auto stored = context.saveFile.typedName(context.build.APP_MODE); stored && !stored->empty())
        context.GM.usr_name = *stored;
    // Outside the condition: with no stored name, or an empty one, the run takes the name GM
    // already holds.
    run.username = context.GM.usr_name;
    context.globals.lldbid =
        validChoice(context.saveFile.chosenBoard(context.build.APP_MODE), static_cast<int>(climbModes.size()));
    SaveData& box = context.saveBox;
    // Assigned to both, so a stored 0 or 7 becomes 1 in the save data as well as in the run.
    run.chr = box.cur_chr = validChoice(box.cur_chr, climb::skins);
    run.tileO = box.cur_tileO = validChoice(box.cur_tileO, climb::skins);
    run.tileX = box.cur_tileX = validChoice(box.cur_tileX, climb::skins);
}

void ClimbMenuScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::menu);
    context_.log.logEvent("enter_menu");
    context_.clock.initFPS();
    // Set before newKfarBG(), which draws the cliff of this world.
    context_.GM.bgwld = 1;
    newKfarBG(context_, view(), menuDrift);
    genTitle(context_, view(), climb::logo, {screen.DCX, screen.DT + 50})->setScale(0.5);
    for (const ClimbRules& rules : climbModes) {
        // Mode numbers start at 1, so modes 1 to 4 take title cells 0 to 3 after the first, at
        // -102, -54, -6 and +42 from the centre.
        const int number = static_cast<int>(rules.mode);
        genButtonQDL(context_, view(), climb::modeButton.plus(number - 1),
                     {.name = "mode." + std::string(rules.name),
                      .at = {screen.DCX, screen.DCY - 102 + modeGap * (number - 1)},
                      .scale = 0.8,
                      .touchEnded = [this, mode = rules.mode] { startGame(mode); }});
    }
    addSelectors();
    genButtonQDL(context_, view(), theme::leaderboard,
                 {.name = "leaderboard", .at = {screen.DL + 50, screen.DB - 42}, .scale = 0.8, .touchEnded = [this] {
                      // The board scene makes its list for this kind only, so it is set before the
                      // fade starts.
                      context_.GM.ldb_menutype = BoardKind::local;
                      crossFadeTo(context_, context_.GM.scnldb, leavingTime);
                  }});
    services_.ads.showIconAds(view(), {screen.DCX - 20, screen.DB - 38}, 0.6);
    addNameField();
    newUI(context_, view(), UiMode::menu);
}

void ClimbMenuScene::addSelectors() {
    const Screen& screen = context_.platform.screen;
    struct Selector {
        std::string name;
        SheetCell first;
        double scale;
        // Pointers to members let one loop serve all three choices: value is the place in the run,
        // key the place in the save data.
        int ClimbRun::*value;
        int SaveData::*key;
    };
    const std::array selectors{
        Selector{"climber", climb::portrait, 1, &ClimbRun::chr, &SaveData::cur_chr},
        Selector{"climbable", climb::climbable, 0.85, &ClimbRun::tileO, &SaveData::cur_tileO},
        Selector{"plain", climb::plain, 0.85, &ClimbRun::tileX, &SaveData::cur_tileX},
    };
    for (std::size_t index = 0; index < selectors.size(); ++index) {
        const Selector& selector = selectors[index];
        const Vec2 at{screen.DCX + selectorGap * (static_cast<double>(index) - 1), screen.DCY + 122};
        genImageQDL(context_, view(), climb::selectorBacking, {.at = at});
        // A skin's cells lie six apart, so the frames are listed one by one, at 0, 6, 12 and 18
        // after the first. Flipbook frame n is then skin n.
        const Flipbook choices{
            .frames = {climb::ofSkin(selector.first, 1).frame, climb::ofSkin(selector.first, 2).frame,
                       climb::ofSkin(selector.first, 3).frame, climb::ofSkin(selector.first, 4).frame}};
        const auto button =
            genButtonQDL(context_, view(), selector.first,
                         {.name = selector.name, .at = at, .scale = selector.scale, .animation = choices});
        button->setFrame(run_.*selector.value);
        // The selector is captured by copy, as the array it comes from is gone once this method
        // returns.
        button->touchEnded = [this, selector, button = Handle<Button>(button)] {
            const int next = run_.*selector.value % climb::skins + 1;
            run_.*selector.value = next;
            context_.saveBox.*selector.key = next;
            button->setFrame(next);
        };
    }
}

void ClimbMenuScene::addNameField() {
    const Screen& screen = context_.platform.screen;
    const Vec2 at{screen.DCX, screen.DT + 98};
    nameLabel_ = genLine(view(), run_.username, at, nameSize.x, nameStyle);
    nameField_ = view()->makeAt<TextField>(at, TextFieldOptions{.size = nameSize, .style = nameStyle});
    nameField_->name = "name";
    // The field lies over the label at a tenth of its opacity while the player types. At rest it is unseen, as the
    // label shows the same name, fitted to the width: a longer text would show its end beside it.
    nameField_->alpha = 0;
    nameField_->setText(run_.username);
    nameField_->onInput = [this](EditPhase phase) { onNameInput(phase); };
    context_.GM.txtfld = nameField_;
}

void ClimbMenuScene::onNameInput(EditPhase phase) {
    // Done in every phase, before the early return, so that the field also fades out when the
    // keyboard goes.
    nameField_->alpha = nameField_->hasKeyboard() ? 0.1 : 0;
    if (phase != EditPhase::editing)
        return;
    const std::string typed = nameField_->text();
    // An edit that makes a long name shorter is taken, so that a long default name can be worn down.
    if (typed.size() > longestName && typed.size() >= run_.username.size()) {
        // Puts the last accepted name back. After 16 bytes a 17th is refused, while a 20-byte name
        // may be cut to 19.
        nameField_->setText(run_.username);
    } else {
        // An empty text is stored too; the constructor treats it like no stored name.
        context_.saveFile.setTypedName(context_.build.APP_MODE, typed);
        // An empty name files results under the default one, as the next visit shows it.
        context_.GM.usr_name = run_.username = typed.empty() ? context_.GM.usr_dnm : typed;
    }
    nameLabel_->setText(run_.username);
}

void ClimbMenuScene::startGame(ClimbMode mode) {
    context_.log.logEvent("gameStart_" + std::string(rulesOf(mode).name));
    // Must precede the change of scene, because ClimbScene looks up its rules from activeMode when
    // it is constructed.
    run_.activeMode = mode;
    // The game-over scene files the result under this number, and the board scene opens on it.
    context_.globals.lldbid = static_cast<int>(mode);
    context_.saveFile.setChosenBoard(context_.build.APP_MODE, context_.globals.lldbid);
    crossFadeTo(context_, context_.GM.scngp, leavingTime);
}

void ClimbMenuScene::show(ScenePhase phase) {
    if (phase != ScenePhase::will)
        return;
    showMenuAds(context_, services_);
}

void ClimbMenuScene::destroy() {
    services_.ads.removeBannerAd();
    services_.ads.removeBannerAd(AdProvider::qdlcp);
    ClimbScreen::destroy();
}

} // namespace qdl
