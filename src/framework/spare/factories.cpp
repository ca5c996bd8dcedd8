/*
 * Wraps the general button, sprite and label factories with fixed choices of sheet, frame size and
 * text style.
 */
#include "framework/spare/factories.hpp"

#include "framework/context.hpp"
#include "framework/ui/labels.hpp"

namespace qdl {

Handle<Button> genButtonQDL2(const Context& context, const Handle<Group>& parent, SheetCell cell,
                             ButtonOptions options) {
    // The set must be chosen before the suffix is filled in, because an empty suffix is what
    // selects the common sheet.
    cell.set = cell.suffix.empty() ? SheetSet::common : SheetSet::ui;
    if (cell.suffix.empty())
        cell.suffix = "_btn";
    return genButtonQDL(context, parent, cell, std::move(options));
}

// The frame is as large as the sheet, so the image is its single frame. The caller assigns the
// touch handlers afterwards.
Handle<Button> newSimpleButton(const Handle<Group>& parent, std::string file, int width, int height) {
    return parent->make<Button>(Sheet{std::move(file), width, height, width, height}, 1);
}

// The box is 4 taller than the text size, so size 20 gets a height of 24.
Handle<Text> genEmbossedText(const Context& context, const Handle<Group>& parent, std::string text, double size,
                             Align align, Color color) {
    constexpr double leading = 4;
    const Screen& screen = context.platform.screen;
    return genLabel(parent, std::move(text), screen.centre(),
                    {.font = context.GM.fntsys,
                     .size = size,
                     .color = color,
                     .align = align,
                     .width = screen.DDW,
                     .height = size + leading,
                     .emboss = context.GM.sc_embtxs_black});
}

} // namespace qdl
