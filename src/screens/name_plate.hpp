#pragma once

#include "platform/display/sprite.hpp"
#include "platform/widgets/text_field.hpp"

namespace qdl {

struct Context;

/// The player's name, about its centre. A tap on it starts typing. Its field becomes `GM.txtfld`.
class NamePlate : public Group {
public:
    explicit NamePlate(const Context& context) : context_(context) {}

private:
    void onAdded() override;
    void onNameInput(EditPhase phase);
    void beginTyping();
    void storeName(const std::string& typed);
    void showName(const std::string& shown);

    const Context& context_;
    Handle<Text> nameText_;
    Handle<Sprite> editMark_;
    Handle<TextField> field_;
};

} // namespace qdl
