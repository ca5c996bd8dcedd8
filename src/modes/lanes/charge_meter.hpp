#pragma once

#include "framework/ui/pie_chart.hpp"

namespace qdl {

class Play;

/// The rocket's fuel, shown as a small pie above the player.
/// It starts hidden, as the start prompt takes the same place.
class ChargeMeter {
public:
    static constexpr int ChargeMax = 8; ///< The charges of a full meter.

    explicit ChargeMeter(Play& play);

    bool isFull() const { return Charges_ == ChargeMax; }
    void addCharge();
    void empty();

    void followPlayer() const;
    void reveal() const { chargePie_->isVisible = true; }
    void hide() const { chargePie_->isVisible = false; }

private:
    void show() const;

    Play& play_;
    Handle<PieChart> chargePie_;
    int Charges_ = 0; ///< One for each tuft.
};

} // namespace qdl
