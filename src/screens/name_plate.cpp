#include "screens/name_plate.hpp"

#include "core/save_values.hpp"
#include "framework/context.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/plate.hpp"
#include "framework/ui/theme.hpp"
#include "screens/pictures.hpp"

namespace qdl {
namespace {

constexpr Vec2 plateSize{232, 32};
constexpr Vec2 textSize{212, 28};
constexpr TextStyle nameStyle{.size = 20, .color = theme::paleYellow};
constexpr Vec2 editMarkPlace{plateSize.x / 2 + 2, 0}; ///< on the plate's right end
constexpr double editMarkScale = 0.8;

} // namespace

void NamePlate::onAdded() {
    // The language, and with it the default name, may have changed since the last visit.
    if (context_.saveFile.typedName(context_.build.APP_MODE).value_or("").empty())
        context_.GM.usr_name = context_.GM.usr_dnm;

    genPlate(handleOf(*this), Rect::around({}, plateSize));
    editMark_ =
        genImageQDL(context_, handleOf(*this), picture::editMark, {.at = editMarkPlace, .scale = editMarkScale});
    field_ = make<TextField>(TextFieldOptions{
        .size = plateSize, .style = nameStyle, .background = std::nullopt, .longestText = saved::longestName});
    field_->name = "name";
    field_->setText(context_.GM.usr_name);
    field_->onInput = [this](EditPhase phase) { onNameInput(phase); };
    context_.GM.txtfld = field_;
    showName(context_.GM.usr_name);
}

void NamePlate::onNameInput(EditPhase phase) {
    const std::string typed = field_->text();
    if (phase == EditPhase::began) {
        beginTyping();
    } else if (phase == EditPhase::editing) {
        storeName(typed);
    } else {
        context_.log.logEvent("change_name", {{"name", typed}});
        showName(typed.empty() ? context_.GM.usr_dnm : typed);
    }
}

/// While it has the keyboard the field itself shows, for the sake of its caret. The default name is only a prompt,
/// and the field holds no more of it than fits, so the name and not the field tells whether it is the default.
void NamePlate::beginTyping() {
    if (context_.GM.usr_name == context_.GM.usr_dnm)
        field_->setText("");
    field_->alpha = 1;
    editMark_->isVisible = false;
    nameText_->remove();
}

void NamePlate::storeName(const std::string& typed) {
    context_.GM.usr_name = typed.empty() ? context_.GM.usr_dnm : typed;
    context_.saveFile.setTypedName(context_.build.APP_MODE, typed);
    // The box keeps the name that it had at start; the typed one lives in the save file.
    context_.saveBox.username = context_.GM.user_name;
    context_.saveBox.save();
}

void NamePlate::showName(const std::string& shown) {
    field_->alpha = 0;
    editMark_->isVisible = true;
    nameText_ = genFittedLabel(handleOf(*this), shown, Rect::around({}, textSize), nameStyle);
}

} // namespace qdl
