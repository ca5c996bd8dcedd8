#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace qdl {

class Shape;

enum class EditPhase { began, editing, submitted, ended };

struct TextFieldOptions {
    Vec2 size{160, 28};
    TextStyle style{.size = 18, .color = Color::black()};
    std::optional<Color> background = Color::white();
    std::size_t longestText = 72; ///< Bytes of UTF-8. A character that would not fit whole is refused.
};

/// One line of text to edit, centred on its position. A tap gives it the keyboard; a touch elsewhere takes that away.
class TextField : public Container {
public:
    explicit TextField(TextFieldOptions options = {});

    std::function<void(EditPhase)> onInput;

    std::string text() const;
    void setText(std::string_view text);

    bool hasKeyboard() const { return hasKeyboard_; }
    /// Reports "began".
    void takeKeyboard();
    /// Reports "ended", unless the text has just been submitted.
    void releaseKeyboard();

    /// What the keyboard does.
    void type(std::string_view text);
    void backspace();
    /// Shows what an input method has so far, after the text.
    void compose(std::string_view text);
    /// Reports "submitted" and gives up the keyboard.
    void submit();

    void advance() override;

private:
    void onAdded() override;
    void onFreed() override { onInput = nullptr; }
    void append(std::string_view text);
    void finish(EditPhase phase);
    void report(EditPhase phase);
    void refresh();

    TextFieldOptions options_;
    std::u32string characters_;
    std::string composition_;
    bool hasKeyboard_ = false;
    int blinkFrame_ = 0;
    Handle<Text> label_;
    Handle<Shape> caret_;
};

} // namespace qdl
