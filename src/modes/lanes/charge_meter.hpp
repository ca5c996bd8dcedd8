#pragma once

#include "framework/ui/pie_chart.hpp"

namespace qdl {

class Play;

/// The rocket's fuel, shown as a small pie above the player.
class ChargeMeter {
public:
    static constexpr int ChargeMax = 8;

    explicit ChargeMeter(Play& play);

    bool isFull() const { return charges_ == ChargeMax; }
    void addCharge();
    void empty();

    void followPlayer() const;
    void hide() const { chargePie_->isVisible = false; }

private:
    void show() const;

    Play& play_;
    Handle<PieChart> chargePie_;
    int charges_ = 0;
};

} // namespace qdl
