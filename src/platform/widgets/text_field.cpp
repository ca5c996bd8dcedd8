/*
 * Keeps committed text as code points in characters_ and an input method's unfinished text apart
 * in composition_, and shows the two joined. Typing and deleting end in report(), which lays the
 * text out again before it calls onInput; setText() changes the text without a report. Submitting
 * and losing the keyboard share finish().
 */
#include "platform/widgets/text_field.hpp"

#include "platform/base/utf8.hpp"
#include "platform/display/shape.hpp"
#include "platform/time/millis.hpp"

#include <algorithm>
#include <utility>

namespace qdl {
namespace {

constexpr double inset = 6; // Points between the text and the sides.
constexpr double cornerRadius = 8;
constexpr double caretWidth = 1.5;

bool isControl(char32_t character) {
    return character < U' ' || character == U'\x7f';
}

} // namespace

TextField::TextField(TextFieldOptions options) : Container(options.size), options_(options) {}

void TextField::onAdded() {
    if (options_.background)
        make<Shape>(roundedRectOutline(options_.size, cornerRadius), *options_.background);
    TextStyle style = options_.style;
    style.width = style.height = std::nullopt;
    label_ = make<Text>("", style);
    caret_ = make<Shape>(rectOutline({caretWidth, style.size}), style.color);
    refresh();
    onTouch([this](const Touch& touch) {
        if (touch.phase == TouchPhase::began)
            takeKeyboard();
        return true;
    });
}

std::string TextField::text() const {
    return encodeUtf8(characters_);
}

void TextField::setText(std::string_view text) {
    characters_.clear();
    append(text);
}

void TextField::takeKeyboard() {
    if (!std::exchange(hasKeyboard_, true))
        report(EditPhase::began);
}

void TextField::releaseKeyboard() {
    finish(EditPhase::ended);
}

void TextField::type(std::string_view text) {
    append(text);
    report(EditPhase::editing);
}

void TextField::backspace() {
    // While a composition is pending, the committed text before it stays untouched.
    if (characters_.empty() || !composition_.empty())
        return;
    characters_.pop_back();
    report(EditPhase::editing);
}

void TextField::compose(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextField::submit() {
    finish(EditPhase::submitted);
}

void TextField::advance() {
    Container::advance();
    // Shown for 30 frames and hidden for 30; refresh() restarts the count, so the caret stays
    // visible during typing.
    caret_->isVisible = hasKeyboard_ && blinkFrame_ < framesPerSecond / 2;
    blinkFrame_ = (blinkFrame_ + 1) % framesPerSecond;
}

void TextField::append(std::string_view text) {
    std::size_t bytes = encodeUtf8(characters_).size();
    for (const char32_t character : decodeUtf8(text)) {
        const std::size_t length = encodeUtf8({&character, 1}).size();
        // A refused character does not end the loop: at 70 of 72 bytes a 3-byte one is skipped,
        // and a 1-byte one after it still goes in.
        if (!isControl(character) && bytes + length <= options_.longestText) {
            characters_ += character;
            bytes += length;
        }
    }
    // Committed text replaces whatever was being composed, and compose() also refreshes.
    compose("");
}

void TextField::finish(EditPhase phase) {
    composition_.clear();
    // The flag falls before the report, so a releaseKeyboard() called from onInput reports nothing
    // more.
    if (std::exchange(hasKeyboard_, false))
        report(phase);
}

void TextField::report(EditPhase phase) {
    refresh();
    if (onInput)
        onInput(phase);
}

/// A text too long for the field shows its end.
void TextField::refresh() {
    label_->setText(text() + composition_);
    const double width = label_->localBounds().width();
    // The room on each side: in a field 160 wide, text of 100 leaves 80 - 50 - 6 = 24, so left
    // alignment centres it at -24. Text of 200 gives -26, and right alignment then keeps its end
    // at -26 + 100 = 74, just inside the inset.
    const double slack = (options_.size.x - width) / 2 - inset;
    const Align align = slack < 0 ? Align::right : options_.style.align;
    label_->x = align == Align::center ? 0 : align == Align::left ? -slack : slack;
    caret_->x = label_->x + width / 2 + caretWidth;
    caret_->isVisible = hasKeyboard_;
    blinkFrame_ = 0;
}

} // namespace qdl
