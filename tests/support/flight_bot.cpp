#include "support/flight_bot.hpp"

#include "platform/display/screen.hpp"
#include "platform/platform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_set>

namespace qdl {
namespace {

constexpr std::array gravities{26.0, 39.0, 52.0, 60.0}; ///< metres a second squared, by difficulty
constexpr double pointsPerMetre = 30;
constexpr double tapSpeed = -300.0 / 60; ///< points a frame
constexpr double forward = 2.2;          ///< points a frame
constexpr double radius = 18;
/// Kept from what the monkey must not touch, the widest first: a way foreseen at the edge of one may be lost by a
/// rounding of the next frame, and the narrower ones still hold it.
constexpr std::array margins{2.0, 1.0, 0.4};
constexpr double groundHeight = 60; ///< of the ground line above the bottom, in the worlds of a 64-point ground
constexpr double firstOpening = 200;
constexpr int shortestLook = 40;  ///< frames, when no column is in sight
constexpr int longestLook = 240;  ///< frames
constexpr int mostTries = 100000; ///< frames foreseen in one look, past which the furthest way found is taken
constexpr Vec2 tapPoint{160, 300};
constexpr int mostFrames = 60 * 60 * 15;

/// The opening of a pair of columns in sight, where it stands now.
struct Opening {
    double left;
    double right;
    double top;
    double bottom;
};

/// What the bot sees of a frame.
struct Sight {
    double monkeyX;
    double groundY;
    double skyY;
    std::vector<Opening> openings;
};

/// The ways of tapping from the monkey's state now, tried frame by frame, each without a tap first: so the monkey
/// keeps low in every opening, from where it can still climb to a higher one or drop to a lower one beyond. A state
/// that has failed once is not tried again.
class Foresight {
public:
    Foresight(const Sight& sight, double gravity, double margin, const std::vector<bool>& hint)
        : sight_(sight), gravity_(gravity), reach_(radius + margin), hint_(hint) {
        double end = sight_.monkeyX;
        for (const Opening& opening : sight_.openings)
            end = std::max(end, opening.right + reach_);
        look_ = std::clamp(static_cast<int>(std::ceil((end - sight_.monkeyX) / forward)), shortestLook, longestLook);
    }

    /// Whether a way passes all in sight; `way` is that way, or else the one that goes furthest.
    bool find(double y, double speed, std::vector<bool>& way) {
        bool isFound = false;
        for (const bool endsFalling : {true, false}) {
            endsFalling_ = endsFalling;
            tries_ = 0;
            failed_.clear();
            path_.assign(static_cast<std::size_t>(look_), false);
            if ((isFound = reach(0, y, speed)))
                break;
        }
        way = isFound ? path_ : furthest_;
        return isFound;
    }

private:
    bool hits(int frame, double y) const {
        if (y + reach_ > sight_.groundY || y - reach_ < sight_.skyY)
            return true;
        const double x = sight_.monkeyX + forward * frame;
        for (const Opening& opening : sight_.openings) {
            const double across = std::max({opening.left - x, 0.0, x - opening.right});
            if (across >= reach_)
                continue;
            const double down = std::sqrt(reach_ * reach_ - across * across);
            if (y - down < opening.top || y + down > opening.bottom)
                return true;
        }
        return false;
    }

    /// With nothing in sight, a tap whenever the monkey falls below where the first opening will come.
    /// A tap is tried first when the monkey would otherwise sink below the lowest it may be in the next opening,
    /// or, with none in sight, below where the first one comes.
    bool tapsFirst(int frame, double y, double speed) const {
        const auto index = static_cast<std::size_t>(frame);
        if (index < hint_.size())
            return hint_[index];
        const double x = sight_.monkeyX + forward * frame;
        double lowest = firstOpening;
        double nearest = std::numeric_limits<double>::infinity();
        for (const Opening& opening : sight_.openings)
            if (opening.right + reach_ > x && opening.left < nearest) {
                nearest = opening.left;
                lowest = opening.bottom - reach_;
            }
        return y + speed + gravity_ > lowest;
    }

    bool reach(int frame, double y, double speed) {
        if (frame >= look_)
            return !endsFalling_ || speed > 0;
        // States a quarter of a point apart are one.
        const long long key =
            (static_cast<long long>(frame) * 4096 + std::llround(y * 4)) * 4096 + std::llround((speed - tapSpeed) * 64);
        if (tries_ > mostTries || failed_.contains(key))
            return false;
        ++tries_;
        const bool first = tapsFirst(frame, y, speed);
        for (const bool taps : {first, !first}) {
            const double nextSpeed = (taps ? tapSpeed : speed) + gravity_;
            const double nextY = y + nextSpeed;
            if (hits(frame + 1, nextY))
                continue;
            path_[static_cast<std::size_t>(frame)] = taps;
            if (frame + 1 > std::ssize(furthest_))
                furthest_.assign(path_.begin(), path_.begin() + frame + 1);
            if (reach(frame + 1, nextY, nextSpeed))
                return true;
        }
        failed_.insert(key);
        return false;
    }

    const Sight& sight_;
    double gravity_;
    double reach_; ///< from the monkey's middle to what it must not touch
    const std::vector<bool>& hint_;
    int look_ = 0;
    /// Whether the way must leave the last pair in sight falling, its last tap long past: from there the monkey can
    /// still drop far to a lower opening beyond, or climb to a higher one.
    bool endsFalling_ = true;
    int tries_ = 0;
    std::vector<bool> path_;
    std::vector<bool> furthest_;
    std::unordered_set<long long> failed_;
};

/// The pairs in sight: each upper column with the lower one below it.
std::vector<Opening> openingsInSight(const drive::Driver& driver) {
    std::vector<Opening> openings;
    const auto lowers = driver.objects("column.lower");
    for (const auto& upper : driver.objects("column.upper")) {
        const auto lower = std::ranges::min_element(lowers, {}, [&](const drive::SeenButton& column) {
            return std::abs(column.box.centre().x - upper.box.centre().x);
        });
        if (lower != lowers.end())
            openings.push_back({upper.box.left, upper.box.right, upper.box.bottom, lower->box.top});
    }
    return openings;
}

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

FlightBot::Plan FlightBot::planFrom(double y, double speed) {
    const Screen& screen = driver_.platform().screen;
    const Sight sight{.monkeyX = driver_.objects("monkey").front().box.centre().x,
                      .groundY = screen.DCH - groundHeight,
                      .skyY = screen.DT,
                      .openings = openingsInSight(driver_)};
    // What was foreseen a frame ago is tried first: it holds unless a column has come into sight.
    const Plan hint(plan_.begin() + std::min<std::ptrdiff_t>(1, std::ssize(plan_)), plan_.end());
    Plan way;
    Plan furthest;
    // Once no way is found, the monkey is in the narrowest straits: only the narrowest margin is tried.
    for (const double margin : isCornered_ ? std::span(margins).last(1) : std::span(margins)) {
        if (Foresight(sight, gravity_, margin, hint).find(y, speed, way)) {
            isCornered_ = false;
            return way;
        }
        if (way.size() > furthest.size())
            furthest = way;
    }
    isCornered_ = true;
    return furthest;
}

int FlightBot::fly(int goal, long most) {
    double speed = 0; // it floats until the first tap
    int passed = 0;
    for (long frame = 0; frame < most; ++frame) {
        const auto shown = score();
        const auto monkey = driver_.objects("monkey");
        if (!shown || monkey.empty())
            break;
        passed = *shown;
        if (passed >= goal)
            break;
        // The monkey is seen where it is; its speed is foreseen, from the taps and the pull of the ground.
        plan_ = frame == 0 ? Plan{true} : planFrom(monkey.front().box.centre().y, speed);
        const bool taps = !plan_.empty() && plan_.front();
        // A tap is a touch that begins: it is lifted before the next frame's, so that the bot may tap every frame.
        if (taps)
            driver_.down(tapPoint);
        driver_.frames(1);
        if (taps)
            driver_.up(tapPoint);
        speed = (taps ? tapSpeed : speed) + gravity_;
    }
    return passed;
}

void FlightBot::crash() {
    for (int frame = 0; frame < mostFrames && score(); ++frame)
        driver_.frames(1);
}

} // namespace qdl
