#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "platform/display/group.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

class Button;
struct Context;

/// One card of a strip, about its centre: a back, a face that is its button, and the marks on top.
class Card : public Group {
public:
    static constexpr double side = 128;

    Card(const Context& context, const SheetCell& face) : context_(context), face_(face) {}

    /// Names the button, and says what a tap does.
    void onTap(std::string buttonName, Callback action);

    void addLock();
    void addStars(int lit);
    void addNumber(int number);
    void addBestScore(int score);

    void addPrice(int coins);
    void removePrice();
    /// Shakes the price: the purse holds too little.
    void refuse() const;

private:
    void onAdded() override;

    const Context& context_;
    SheetCell face_;
    Handle<Button> button_;
    Handle<Group> priceBadge_;
};

} // namespace qdl
