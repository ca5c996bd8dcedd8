#include "play/flight_bot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace qdl {
namespace {

constexpr std::array gravities{26.0, 39.0, 52.0, 60.0}; ///< metres a second squared, by difficulty
constexpr double pointsPerMetre = 30;
constexpr double tapSpeed = -300.0 / 60; ///< points a frame
constexpr double forward = 2.2;          ///< points a frame
constexpr double radius = 18;
constexpr double margin = 5; ///< that the bot keeps from what it must not touch
constexpr int lookAhead = 45;
constexpr double climbLead = 10; ///< points above a floor ahead from which the bot climbs to it
constexpr Vec2 tapPoint{160, 300};
constexpr int mostFrames = 60 * 60 * 10;

} // namespace

FlightBot::FlightBot(drive::Driver& driver, int difficulty)
    : driver_(driver),
      gravity_(gravities[static_cast<std::size_t>(std::clamp(difficulty, 1, 4) - 1)] * pointsPerMetre / 3600) {}

std::optional<int> FlightBot::score() const {
    const Screen& screen = driver_.platform().screen;
    for (const auto& text : driver_.texts())
        if (std::abs(text.box.centre().x - screen.DCX) < 30 && text.box.centre().y < screen.DT + 100 &&
            !text.text.empty() && std::isdigit(static_cast<unsigned char>(text.text.front())))
            return std::stoi(text.text);
    return std::nullopt;
}

bool FlightBot::mustTap(double y, double speed) const {
    const auto uppers = driver_.objects("column.upper");
    const auto lowers = driver_.objects("column.lower");
    const double x = driver_.objects("monkey").front().box.centre().x;
    const auto isOver = [](const drive::SeenButton& column, double ahead) {
        return column.box.left - radius - margin <= ahead && ahead <= column.box.right + radius + margin;
    };
    // The lowest and highest that the monkey's middle may be `ahead`.
    const auto floorAt = [&](double ahead, bool onlyNext) {
        double lowest = groundY_ - radius - margin;
        for (const auto& lower : lowers)
            if (isOver(lower, ahead) && !(onlyNext && isOver(lower, x)))
                lowest = std::min(lowest, lower.box.top - radius - margin);
        return lowest;
    };
    const auto ceilingAt = [&](double ahead) {
        double highest = -1e9;
        for (const auto& upper : uppers)
            if (isOver(upper, ahead))
                highest = std::max(highest, upper.box.bottom + radius + margin);
        return highest;
    };
    // A tap that would throw it into the column above waits, unless the fall is upon it.
    const auto tapHitsCeiling = [&] {
        double rise = y;
        for (double riseSpeed = tapSpeed, step = 1; riseSpeed < 0; ++step) {
            riseSpeed += gravity_;
            rise += riseSpeed;
            if (rise < ceilingAt(x + forward * step))
                return true;
        }
        return false;
    };
    double fall = y;
    double fallSpeed = speed;
    for (int frame = 1; frame <= lookAhead; ++frame) {
        fallSpeed += gravity_;
        fall += fallSpeed;
        // A fall that the next frames bring is met at once; otherwise the tap waits, so that the monkey keeps low
        // in the opening it is in, and can drop to a lower one beyond.
        if (fall > floorAt(x + forward * frame, false) && frame <= 3)
            return true;
        // The next pair's opening is higher: climb to it in good time.
        if (const double next = floorAt(x + forward * frame, true);
            fall > next && y > next - climbLead && !tapHitsCeiling())
            return true;
    }
    return false;
}

int FlightBot::fly(int goal) {
    groundY_ = driver_.platform().screen.DCH - 64 + 4;
    std::optional<double> knownSpeed = 0; // it floats before the first tap
    int passed = 0;
    for (int frame = 0; frame < mostFrames; ++frame) {
        const auto shown = score();
        const auto monkey = driver_.objects("monkey");
        if (!shown || monkey.empty())
            break;
        passed = *shown;
        if (passed >= goal)
            break;
        const double y = monkey.front().box.centre().y;
        const double speed = knownSpeed.value_or(lastY_ ? y - *lastY_ : 0);
        lastY_ = y;
        if (frame == 0 || mustTap(y, speed)) {
            driver_.tap(tapPoint);
            knownSpeed = tapSpeed + 2 * gravity_; // the tap lets two frames pass
            lastY_.reset();
        } else {
            driver_.frames(1);
            knownSpeed.reset();
        }
    }
    return passed;
}

void FlightBot::crash() {
    for (int frame = 0; frame < mostFrames && score(); ++frame)
        driver_.frames(1);
}

} // namespace qdl
