#pragma once

#include "core/gm/promotion.hpp"
#include "core/gm/run_state.hpp"
#include "framework/scene_ui/ui_buttons.hpp"

namespace qdl {

enum class Panel { promotion, help, settings, credits };

/// The scene UI's frame and the four panels that stand on it, one at a time. It keeps their flags in `GM`.
class Panels {
public:
    explicit Panels(const Context& context) : context_(context) {}

    void build(const Handle<Group>& parent, UiButtons& buttons, UiMode mode);

    void open(Panel panel);
    void close();
    void showBareFrame();
    [[nodiscard]] bool isOpen(Panel panel) const;
    [[nodiscard]] const Handle<Group>& frame() const { return frame_; }

    /// The app behind promotion button `index` of the settings, from 0.
    [[nodiscard]] const PromotionRow& promoted(std::size_t index) const { return promoted_.at(index); }
    /// The apps on the two creatives of the promotion panel.
    [[nodiscard]] const PromotionRow& largeRow() const { return advertised_.front(); }
    [[nodiscard]] const PromotionRow& bannerRow() const { return advertised_.back(); }
    void refreshMuteMarks();

private:
    void fillPromotion(const Handle<Group>& panel);
    void fillHelp(const Handle<Group>& panel);
    void fillCredits(const Handle<Group>& panel, UiButtons& buttons);

    void fillSettings(const Handle<Group>& panel, UiButtons& buttons);
    void addMuteButtons(const Handle<Group>& panel, UiButtons& buttons);
    void addPromotedApps(const Handle<Group>& panel, UiButtons& buttons);
    [[nodiscard]] std::vector<PromotionRow> drawPromotionRows(int count) const;

    const Context& context_;
    Handle<Group> frame_;
    std::map<Panel, Handle<Group>> panels_;
    std::vector<PromotionRow> advertised_;
    std::vector<PromotionRow> promoted_;
    Handle<Image> musicMark_;
    Handle<Image> effectsMark_;
};

} // namespace qdl
