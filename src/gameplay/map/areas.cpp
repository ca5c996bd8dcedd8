/*
 * Looks up the map file of an area for the mode in the options, or else the requested one, and
 * appends the whole area or one column of it to the level.
 */
#include "gameplay/map/areas.hpp"

#include "framework/maps/map_paths.hpp"
#include "gameplay/play.hpp"

namespace qdl {

void appendArea(Play& play, std::string_view area, Cell at, const AreaOptions& options) {
    const std::string file = getArea(play.GM, area, options.mode.value_or(play.request.mode));
    if (options.column)
        play.tileEngine.appendColumn(file, *options.column, at);
    else
        play.tileEngine.append(file, at);
}

void appendArea(Play& play, int area, Cell at, const AreaOptions& options) {
    appendArea(play, std::to_string(area), at, options);
}

} // namespace qdl
