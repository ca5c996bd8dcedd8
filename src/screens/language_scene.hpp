#pragma once

#include "core/language.hpp"
#include "platform/scenes/scene.hpp"

namespace qdl {

struct Context;

/// `SysStn_scn`: the system settings, of which there is one, the language.
class LanguageScene : public Scene {
public:
    LanguageScene(const SceneEntry& entry, const Context& context);

    void create() override;

private:
    void addBackdrop() const;
    void addButtons() const;
    void choose(Language language) const;

    const Context& context_;
    bool asksForLanguage_;
};

} // namespace qdl
