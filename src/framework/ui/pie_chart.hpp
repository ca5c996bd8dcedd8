#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

namespace qdl {

struct PieValue {
    double percentage = 0;
    Color color;
};

struct PieChartOptions {
    std::vector<PieValue> values; ///< Clockwise from the top; those of 0 or less are left out.
    double radius = 0;
    Handle<Node> base;  ///< If any, it is moved behind the slices.
    Handle<Node> cover; ///< If any, it is moved in front of them.
};

/// Slices between a base and a cover, all clipped to a circle about the group's origin.
class PieChart : public Group {
public:
    explicit PieChart(PieChartOptions options = {}) : options_(std::move(options)) {}

    /// Replaces the first slice by one that starts at the top and reaches the rim.
    void updatePieChartSlice(double percentage, Color color);
    /// The first slice; a false handle while there is none.
    const Handle<Shape>& pieSlice() const { return pieSlice_; }

private:
    void onAdded() override;
    void onFreed() override { options_ = {}; }
    Handle<Shape> addSlice(double startAngle, const PieValue& value, double reach);

    PieChartOptions options_;
    Handle<Shape> pieSlice_;
};

inline Handle<PieChart> createPieChart(const Handle<Group>& parent, PieChartOptions options) {
    return parent->make<PieChart>(std::move(options));
}

} // namespace qdl
