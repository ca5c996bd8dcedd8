#pragma once

#include "platform/widgets/scroll_view.hpp"
#include "screens/card.hpp"

namespace qdl {

struct MenuMode;

/// A modal page with a row of cards that scrolls sideways, and a back button.
class CardOverlay : public Group {
public:
    /// The page of the modes has the app's banner above its cards; the pages of one `mode` have its title below.
    CardOverlay(const Context& context, const MenuMode* mode, Callback onBack)
        : context_(context), mode_(mode), onBack_(std::move(onBack)) {}

    /// Right of the others.
    Handle<Card> addCard(const SheetCell& face);

private:
    struct StripLook {
        double y = 0; ///< of its middle, from the centre of the screen
        double height = 0;
        double hintY = 0; ///< the same for the swipe hint
        std::optional<Color> background;
    };

    void onAdded() override;
    void addStrip(const StripLook& look);
    void addModeTitle(const MenuMode& mode);

    const Context& context_;
    const MenuMode* mode_;
    Callback onBack_;
    Handle<ScrollView> strip_;
    int cardCount_ = 0;
};

} // namespace qdl
