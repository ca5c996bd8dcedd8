/*
 * Reads a tile's ground from its JSON properties and decides each frame whether the runner lands,
 * follows the ground or drops. `check` reloads the surfaces when the feet change cell, picks the
 * one nearest in height and returns a `Footing`; `verticalMove` turns that into the frame's move.
 * `check` has to come first, because it needs the `velY` that `verticalMove` may clear. Cells and
 * segments count from 1, and y grows downward, so a smaller height is higher up.
 */
#include "monkey/platformer/surface_probe.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace qdl::platformer {
namespace {

std::optional<nlohmann::json> parsedList(std::optional<std::string_view> text) {
    if (!text)
        return std::nullopt;
    // The last argument turns exceptions off: text that does not parse yields a discarded value,
    // which is no array.
    auto json = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
    if (!json.is_array())
        return std::nullopt;
    return json;
}

std::optional<Surface> surfaceOf(const nlohmann::json& span, const nlohmann::json& heights) {
    if (!span.is_array() || span.size() != 2 || !span[0].is_number_integer() || !span[1].is_number_integer())
        return std::nullopt;
    Surface surface{.first = span[0].get<int>(), .last = span[1].get<int>()};
    if (surface.first < 1 || surface.last < surface.first || !heights.is_array())
        return std::nullopt;
    // A surface has one more edge than it has segments: [3, 5] is three segments and needs 4
    // heights. Further heights are ignored.
    const auto needed = static_cast<std::size_t>(surface.last - surface.first + 2);
    if (heights.size() < needed)
        return std::nullopt;
    for (std::size_t index = 0; index < needed; ++index) {
        if (!heights[index].is_number())
            return std::nullopt;
        surface.heights.push_back(heights[index].get<double>());
    }
    return surface;
}

} // namespace

double Surface::heightAt(int segment, double offset) const {
    const auto left = static_cast<std::size_t>(segment - first);
    // Linear between the segment's two edges: from 10 to 18, offset 2 gives 12. `segment` must lie
    // in the surface, or the index leaves `heights`.
    return heights[left] + (heights[left + 1] - heights[left]) * offset / SurfaceProbe::segmentWidth;
}

double verticalMove(const Footing& footing, Runner& runner) {
    constexpr double stepClearance = 38; // one row of 32 points, and 6 above the step
    // A correction replaces the speed's own move and outranks a step found in the same frame.
    if (footing.groundCorrection) {
        runner.velY = 0;
        return *footing.groundCorrection;
    }
    // With `velY` 0 and a step at 20 the move is -18, upward; `velY` itself is kept.
    if (footing.stepHeight)
        return runner.velY + *footing.stepHeight - stepClearance;
    return runner.velY;
}

std::vector<Surface> readSurfaces(std::optional<std::string_view> surfaces, std::optional<std::string_view> data) {
    const auto spans = parsedList(surfaces);
    const auto heights = parsedList(data);
    std::vector<Surface> read;
    if (!spans || !heights)
        return read;
    // Entries pair by index, so a rejected one drops out without shifting the rest.
    for (std::size_t index = 0; index < spans->size() && index < heights->size(); ++index)
        if (auto surface = surfaceOf((*spans)[index], (*heights)[index]))
            read.push_back(std::move(*surface));
    return read;
}

Footing SurfaceProbe::check(Vec2 point, Runner& runner) {
    // `ceil` puts a point on a tile's right or bottom edge in that tile: with tiles 32 points
    // wide, x 32 is column 1 and 32.5 is column 2.
    const Cell cell{static_cast<int>(std::ceil(point.x / grid_.tileSize.x)),
                    static_cast<int>(std::ceil(point.y / grid_.tileSize.y))};
    Footing footing;
    if (cell != lastCell_) {
        // Comes before `curSeg_` is updated, because the step test compares with the segment
        // followed up to now.
        footing.stepHeight = enter(cell, runner.velX);
        lastCell_ = cell;
    }
    const Vec2 local = localIn(point, cell);
    const Nearest nearest = nearestAt(local);
    if (nearest.surface != nullptr)
        curSeg_ = nearest.segment;
    if (!runner.isGrounded) {
        if (nearest.surface != nullptr && lands(nearest, point, cell, runner)) {
            // `point` already includes `velY`, so the overshoot comes off it: a fall of 6 to y 20,
            // past a surface at 16, leaves a move of 2.
            footing.groundCorrection = runner.velY - (local.y - nearest.height);
            runner.isGrounded = true;
            runner.isJumping = false;
        }
    } else if (nearest.surface == nullptr) {
        runner.isGrounded = false;
    } else {
        const auto& heights = nearest.surface->heights;
        const auto left = static_cast<std::size_t>(nearest.segment - 1);
        // Heights of 0 and 8 at a segment's edges give 45 degrees, downhill to the right.
        footing.slope = std::atan((heights[left + 1] - heights[left]) / segmentWidth) * 180 / std::numbers::pi;
        if (std::abs(local.y - nearest.height) < snapDistance)
            footing.groundCorrection = nearest.height - local.y;
        else
            runner.isGrounded = false;
    }
    return footing;
}

std::optional<double> SurfaceProbe::enter(Cell cell, double velX) {
    // A `Nearest` points into this list, so it must not be kept once another cell is entered.
    surfaces_.clear();
    std::optional<double> stepHeight;
    for (const int layer : surfaceLayers) {
        const Cell here = grid_.wrapped(cell);
        const auto found = readSurfaces(read_(here, layer, "surfaces"), read_(here, layer, "surfaceData"));
        surfaces_.insert(surfaces_.end(), found.begin(), found.end());
        if (velX > 0)
            if (const auto step = stepUpFrom(cell, layer))
                stepHeight = step;
    }
    return stepHeight;
}

/// The first surface of the tile above `cell` starts a segment to the right of the last one followed, or at the
/// left edge after a tile's last segment.
std::optional<double> SurfaceProbe::stepUpFrom(Cell cell, int layer) const {
    const Cell above = grid_.wrapped(cell + Cell{0, -1});
    const auto surfaces = read_(above, layer, "surfaces");
    if (!surfaces)
        return std::nullopt;
    const auto upper = readSurfaces(surfaces, read_(above, layer, "surfaceData"));
    if (upper.empty())
        return std::nullopt;
    const int lastSegment = static_cast<int>(grid_.tileSize.x / segmentWidth);
    const int first = upper.front().first;
    if ((curSeg_ == lastSegment && first == 1) || first == curSeg_ + 1)
        return upper.front().heights.front();
    return std::nullopt;
}

Vec2 SurfaceProbe::localIn(Vec2 point, Cell cell) const {
    return {point.x - (cell.x - 1) * grid_.tileSize.x, point.y - (cell.y - 1) * grid_.tileSize.y};
}

SurfaceProbe::Nearest SurfaceProbe::nearestAt(Vec2 local) const {
    const int segment = static_cast<int>(std::ceil(local.x / segmentWidth));
    const double offset = local.x - segmentWidth * (segment - 1);
    Nearest nearest;
    for (const Surface& surface : surfaces_) {
        if (!surface.spans(segment))
            continue;
        const double height = surface.heightAt(segment, offset);
        if (nearest.surface == nullptr || std::abs(local.y - height) < std::abs(local.y - nearest.height))
            nearest = {&surface, segment - surface.first + 1, height};
    }
    return nearest;
}

/// Whether the feet, falling, reach the surface in this frame. Feet that ended the last frame on it land.
bool SurfaceProbe::lands(const Nearest& nearest, Vec2 point, Cell cell, const Runner& runner) const {
    const Vec2 local = localIn(point, cell);
    if (nearest.height >= local.y)
        return false;
    // `point` lies after the move, so taking the speeds off gives where the move began.
    const Vec2 previous = point - Vec2{runner.velX, runner.velY};
    const Vec2 before = localIn(previous, cell);
    const int segment = static_cast<int>(std::ceil(before.x / segmentWidth));
    const bool isSameCell =
        before.x > 0 && before.x <= grid_.tileSize.x && before.y > 0 && before.y <= grid_.tileSize.y;
    if (isSameCell && nearest.surface->spans(segment)) {
        const double offset = before.x - segmentWidth * (segment - 1);
        return nearest.surface->heightAt(segment, offset) >= before.y;
    }
    // The move began in another tile or beside this surface, so there is no height to compare
    // there. The overshoot must then fit within the fall: 4 points past the surface lands at
    // `velY` 6 but not at 3, and a rising runner does not land.
    return local.y - nearest.height <= runner.velY;
}

} // namespace qdl::platformer
