#pragma once

#include "monkey/platformer/runner_motion.hpp"
#include "platform/tilemap/grid.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl::platformer {

/// The ground of a tile is not its picture but a list of surfaces, in two tile properties of JSON text:
/// "surfaces" holds [first, last] segments of 8 points from the tile's left edge, and "surfaceData", for each
/// surface, its heights below the tile's top at the segments' edges, from the left edge of the first. A surface
/// bears the runner from above only.
struct Surface {
    int first = 1;
    int last = 1;
    std::vector<double> heights; ///< last - first + 2 of them

    bool spans(int segment) const { return segment >= first && segment <= last; }
    /// At `offset` points, in (0, 8], into `segment`.
    double heightAt(int segment, double offset) const;
};

/// The surfaces of one tile, in their order; a text that is no such list has none, and so has a surface whose
/// heights run short.
std::vector<Surface> readSurfaces(std::optional<std::string_view> surfaces, std::optional<std::string_view> data);

/// What a cell's tile on a layer says of a property; nothing for no tile and for no such property.
using TileProperty = std::function<std::optional<std::string_view>(Cell cell, int layer, std::string_view key)>;

/// What one frame's probe found under the runner's feet.
struct Footing {
    std::optional<double> groundCorrection; ///< the vertical move that puts the feet on a surface
    std::optional<double> stepHeight;       ///< of a surface up a row, which a walk to the right climbs onto
    std::optional<double> slope;            ///< degrees, clockwise, of the surface followed
};

/// The runner's vertical move in this frame, given what the probe found: onto the ground, which stops a fall; up a
/// step, to a row above with room to spare; or as fast as it falls.
double verticalMove(const Footing& footing, Runner& runner);

/// Finds the ground under the runner's feet on the surface layers of a map, reading a cell's tiles only when the
/// feet enter it. Where the map wraps, so does the look-up.
class SurfaceProbe {
public:
    static constexpr double segmentWidth = 8;
    static constexpr double snapDistance = 60; ///< up or down, which a runner on the ground follows
    static constexpr std::array surfaceLayers{2, 3, 4};

    SurfaceProbe(const Grid& grid, TileProperty read) : grid_(grid), read_(std::move(read)) {}

    /// `point` is where the feet will be after this frame's move by the runner's speeds. Lands or drops the runner.
    Footing check(Vec2 point, Runner& runner);

private:
    struct Nearest {
        const Surface* surface = nullptr;
        int segment = 0; ///< within the surface, from 1
        double height = 0;
    };

    /// Reads the surfaces of `cell`, and returns the height of a step up to the right from it.
    std::optional<double> enter(Cell cell, double velX);
    std::optional<double> stepUpFrom(Cell cell, int layer) const;
    Nearest nearestAt(Vec2 local) const;
    Vec2 localIn(Vec2 point, Cell cell) const;
    bool lands(const Nearest& nearest, Vec2 point, Cell cell, const Runner& runner) const;

    Grid grid_;
    TileProperty read_;
    std::vector<Surface> surfaces_;
    Cell lastCell_{9999, 9999};
    int curSeg_ = 1;
};

} // namespace qdl::platformer
