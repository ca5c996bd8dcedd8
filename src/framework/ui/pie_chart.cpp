#include "framework/ui/pie_chart.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qdl {
namespace {

constexpr double top = -90; ///< degrees clockwise from the right
constexpr double quarterTurn = 90;
constexpr double halfTurn = 180;
constexpr double degreesAPercent = 3.6;
constexpr double fullest = 99.9;   ///< percent; a whole turn would have no outline
constexpr double firstReach = 0.8; ///< share of the radius that the chart's first slices fill
/// Points. The corners of a slice lie at most a quarter turn apart, so its edges pass within cos 45° of this of the
/// centre: the mask cuts an exact sector out of it for radii up to 28.
constexpr double updatedReach = 40;

double sweepOf(double percentage) {
    return std::min(percentage, fullest) * degreesAPercent;
}

std::vector<double> cornerAngles(double start, double sweep) {
    const double end = start + sweep;
    if (sweep <= halfTurn)
        return {start, std::midpoint(start, end), end};
    const double first = start + (sweep - halfTurn) / 2;
    const double second = std::midpoint(first, end - quarterTurn);
    const double third = std::midpoint(second, end - quarterTurn);
    return {start, first, second, third, std::midpoint(third, end), end};
}

} // namespace

void PieChart::onAdded() {
    mask = circleOutline(options_.radius);
    if (options_.base)
        insert(options_.base);
    double angle = top;
    for (const PieValue& value : options_.values) {
        if (value.percentage <= 0)
            continue;
        const auto slice = addSlice(angle, value, options_.radius * firstReach);
        if (!pieSlice_)
            pieSlice_ = slice;
        angle += sweepOf(value.percentage);
    }
    if (options_.cover)
        insert(options_.cover);
}

void PieChart::updatePieChartSlice(double percentage, Color color) {
    pieSlice_->remove();
    if (percentage > 0)
        pieSlice_ = addSlice(top, {percentage, color}, updatedReach);
    options_.cover->toFront();
}

Handle<Shape> PieChart::addSlice(double startAngle, const PieValue& value, double reach) {
    Outline corners{Vec2{}};
    for (const double angle : cornerAngles(startAngle, sweepOf(value.percentage)))
        corners.push_back(Vec2{std::cos(radians(angle)), std::sin(radians(angle))} * reach);
    return make<Shape>(std::move(corners), value.color);
}

} // namespace qdl
