/*
 * Fills the settings panel with volume sliders, link buttons and a column of promoted apps, all
 * placed about the centre of the frame. Panels::build calls fillSettings once, in menus and in
 * play alike. The sliders pass their value straight to a volume function, while the link and app
 * buttons go through UiButtons and so end in the handler of the scene UI. The rows drawn for the
 * apps stay in promoted_, where the tap handler looks them up by index.
 */
#include "framework/context.hpp"
#include "framework/scene_ui/panels.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "framework/volume.hpp"
#include "platform/widgets/slider.hpp"

#include <cmath>

namespace qdl {
namespace {

// About the centre of the frame. The controls stand in a column left of the promoted apps.
constexpr double columnX = -40;
constexpr Vec2 musicSliderPlace{columnX, -100};
constexpr Vec2 effectsSliderPlace{columnX, -44};
constexpr double sliderTravel = 210;
constexpr Vec2 sliderLabelOffset{0, -24};

// The two buttons of a row stand 66 to either side of the column, at x = -106 and 26. The 124 wide
// labels below them, centred 132 apart, therefore leave a gap of 8.
constexpr Vec2 moreGamesPlace{columnX - 66, 8};
constexpr Vec2 ratePlace{columnX + 66, 8};
constexpr Vec2 linkLabelOffset{0, 36};
constexpr double linkLabelWidth = 124;
constexpr Vec2 reportPlace{columnX - 66, 80};
constexpr Vec2 suggestPlace{columnX + 66, 80};
constexpr Vec2 languagePlace{columnX, 119};
constexpr double languageScale = 1.25;
constexpr TextStyle languageStyle{.size = 14};

constexpr Vec2 musicMutePlace{columnX - 40, -72};
constexpr Vec2 effectsMutePlace{columnX + 40, -72};

constexpr std::array promotionButtons{UiButtonId::gf1, UiButtonId::gf2, UiButtonId::gf3};
constexpr Vec2 firstPromotionPlace{132, -82};
constexpr Vec2 promotionPitch{0, 78};
constexpr Millis promotionLoop = 16s;
constexpr double promotionScale = 0.92; ///< keeps the picture's corners under the round frame

// Gathers what differs between the two sliders. The volume is a fraction, of which addSlider makes
// a percentage.
struct VolumeControl {
    const char* label;
    const char* name;
    Vec2 place;
    double volume;
    void (*onChange)(const Context&, int value);
};

void addSlider(const Context& context, const Handle<Group>& panel, const VolumeControl& control) {
    const SliderLook look{sheetOf(context.GM, theme::sliderTrack), theme::sliderTrack.frame, theme::sliderFill.frame,
                          sheetOf(context.GM, theme::sliderHandle), theme::sliderHandle.frame};
    // Rounding matters, as a plain cast cuts off: 0.29 * 100 comes out just under 29 in floating
    // point and would put the slider at 28.
    const auto percent = static_cast<int>(std::lround(control.volume * 100));
    const auto slider = panel->makeAt<Slider>(control.place, look, sliderTravel, percent);
    slider->name = control.name;
    // The control is a temporary of the caller, so its function pointer is copied into the
    // callback. The context is held by reference and has to outlive the slider.
    slider->onChange = [&context, onChange = control.onChange](int value) { onChange(context, value); };
    genLabel(panel, control.label, control.place + sliderLabelOffset);
}

void addLinks(const Handle<Group>& panel, UiButtons& buttons) {
    // The first two buttons get a line of text below them, kept within linkLabelWidth; the report
    // and suggestion buttons get none here.
    buttons.add(panel, UiButtonId::hpg, moreGamesPlace);
    genLine(panel, "More Games", moreGamesPlace + linkLabelOffset, linkLabelWidth);
    buttons.add(panel, UiButtonId::rat, ratePlace);
    genLine(panel, "Rate us", ratePlace + linkLabelOffset, linkLabelWidth);
    buttons.add(panel, UiButtonId::sbg, reportPlace);
    buttons.add(panel, UiButtonId::sgt, suggestPlace);
}

} // namespace

void Panels::fillSettings(const Handle<Group>& panel, UiButtons& buttons) {
    addSlider(context_, panel, {"BGM", "slider.bgm", musicSliderPlace, context_.saveBox.volbgm, onBGMSlider});
    addSlider(context_, panel, {"SFX", "slider.sfx", effectsSliderPlace, context_.saveBox.volsfx, onSFXSlider});
    addMuteButtons(panel, buttons);
    addLinks(panel, buttons);
    addPromotedApps(panel, buttons);
    // The callback of this button keeps a reference to buttons, which must live as long as the
    // button can be tapped.
    if (context_.build.family().offersLanguage)
        genCaptionButton(context_, panel, theme::smallBlank, context_.texts.get("System", "language"), languageStyle,
                         {.name = "language", .at = languagePlace, .scale = languageScale, .touchEnded = [&buttons] {
                              buttons.dispatch(UiButtonId::language);
                          }});
}

/// No app shows them: the sliders have taken their place.
void Panels::addMuteButtons(const Handle<Group>& panel, UiButtons& buttons) {
    buttons.add(panel, UiButtonId::msc, musicMutePlace)->isVisible = false;
    buttons.add(panel, UiButtonId::sfx, effectsMutePlace)->isVisible = false;
    // The marks are images of their own beside the buttons, so hiding a button does not touch
    // them. Both must exist before refreshMuteMarks, which sets their visibility without a test.
    musicMark_ = genImageQDL(context_, panel, theme::muteMark, {.at = musicMutePlace});
    effectsMark_ = genImageQDL(context_, panel, theme::muteMark, {.at = effectsMutePlace});
    refreshMuteMarks();
}

// Reads the flags in GM and changes nothing there, so whoever flips a flag has to do that first
// and then call this.
void Panels::refreshMuteMarks() {
    musicMark_->isVisible = context_.GM.mscmute;
    effectsMark_->isVisible = context_.GM.sfxmute;
}

void Panels::addPromotedApps(const Handle<Group>& panel, UiButtons& buttons) {
    // Asks for one row per button. The order must stay as drawn, since gf1, gf2 and gf3 open
    // promoted(0), promoted(1) and promoted(2).
    promoted_ = drawPromotionRows(promotionButtons.size());
    Vec2 place = firstPromotionPlace;
    for (std::size_t index = 0; const PromotionRow& row : promoted_) {
        const Flipbook loop{.count = creative::animationFrames, .time = promotionLoop};
        // The picture goes in before its button, so that the button's round frame lies over the
        // corners.
        genImageQDL(context_, panel, creative::animation.inFile(row.creative), {place, promotionScale, loop})->play();
        buttons.add(panel, promotionButtons.at(index++), place);
        // The pitch moves only y, so the three apps stand at x = 132 with y = -82, -4 and 74.
        place = place + promotionPitch;
    }
}

} // namespace qdl
