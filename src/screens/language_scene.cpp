/*
 * Lets the player pick a language and then opens the menu. The page is built when the scene was
 * entered with the setting that asks for it; otherwise `create` does its housekeeping and leaves
 * the view empty. A tap stores the choice, logs it, applies it and moves on.
 */
#include "screens/language_scene.hpp"

#include "framework/context.hpp"
#include "framework/language_change.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "screens/menu_music.hpp"

#include <algorithm>
#include <array>

namespace qdl {
namespace {

struct Choice {
    Language language;
    const char* label;
};

// The order here is the order on the screen, from top to bottom: with the pitch of 48 the buttons
// stand at 80, 128, 176 and 224.
constexpr std::array choices{Choice{Language::en, "English"}, Choice{Language::zhHans, "简体中文"},
                             Choice{Language::zhHant, "繁體中文"}, Choice{Language::ja, "日本語"}};
constexpr SheetCell backdrop{"_lng", 512, 288, 1, SheetSet::common};
constexpr double firstButtonY = 80;
constexpr double buttonPitch = 48;
constexpr double labelSize = 28;

} // namespace

LanguageScene::LanguageScene(const SceneEntry& entry, const Context& context)
    : Scene(entry), context_(context),
      asksForLanguage_(entry.params.contains("setting") && entry.params.at("setting") == "lanSelect") {}

void LanguageScene::create() {
    // These two steps are done on either path, hence before the early return.
    context_.GM.gpscene = context_.GM.scnstn;
    context_.platform.scenes.removePrevious();
    if (!asksForLanguage_)
        return;
    playMenuMusic(context_);
    addBackdrop();
    addButtons();
}

void LanguageScene::addBackdrop() const {
    const Screen& screen = context_.platform.screen;
    // The larger ratio fills the window and lets the other direction overflow. At 480 by 320 the
    // ratios are 0.94 and 1.11; with 1.11 the picture is about 569 wide and loses its sides.
    const double covering = std::max(screen.DDW / backdrop.width, screen.DDH / backdrop.height);
    genImageQDL(context_, view(), backdrop, {.at = screen.centre(), .scale = covering});
}

void LanguageScene::addButtons() const {
    Vec2 at{context_.platform.screen.DCX, firstButtonY};
    for (const Choice& choice : choices) {
        // The script follows the language of the label, not the one in use, since all the choices
        // are on show together.
        const TextStyle style{.size = labelSize, .script = scriptOf(choice.language)};
        const auto button = genCaptionButton(context_, view(), theme::blank, choice.label, style,
                                             {.name = fmt::format("language.{}", spelling(choice.language)), .at = at});
        button->touchEnded = [this, language = choice.language] { choose(language); };
        at.y += buttonPitch;
    }
}

void LanguageScene::choose(Language language) const {
    context_.saveBox.lngset = language;
    context_.log.logEvent("select_locale", {{"language", spelling(language)}});
    // Has to come before the change of scene, so that the menu is built in the new language.
    applyLanguage(context_, language);
    context_.platform.scenes.gotoScene(context_.GM.scnmnu);
}

} // namespace qdl
