#include "support/climb_bot.hpp"

#include <cmath>
#include <limits>
#include <string>

namespace qdl {

void ClimbBot::start(std::string_view mode) {
    driver_.tap("mode." + std::string(mode));
    passIntro();
}

void ClimbBot::passIntro() {
    driver_.until("enter_gp", 5000ms);
    driver_.wait(1500ms); // the cross-fade
    driver_.tap("play");
    driver_.frames(10);
}

int ClimbBot::climbableColumn() const {
    int column = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& button : driver_.buttons())
        if (button.name.starts_with("climbable.")) {
            const double off = std::abs(button.box.centre().y - rowToClimb);
            if (off < nearest)
                nearest = off, column = std::stoi(button.name.substr(10));
        }
    return column;
}

int ClimbBot::climb(std::optional<int> mistake, int most) {
    int climbs = 0;
    while (driver_.scene() == "_cls.Kfar_gp" && climbs < most) {
        int column = climbableColumn();
        ++climbs;
        const bool slips = climbs == mistake;
        if (slips)
            column = column % 4 + 1;
        driver_.tap(touchPoint(column));
        if (slips)
            break;
        driver_.frames(6); // the wall scrolls 80 points in 5.3 frames
    }
    return climbs;
}

} // namespace qdl
