#include "gameplay/map/areas.hpp"

#include "framework/map_paths.hpp"
#include "gameplay/play.hpp"

#include <algorithm>

namespace qdl {
namespace {

int after(int steps, Stride stride, int wrap) {
    return modulo(stride.start - 1 + stride.step * steps, wrap) + 1;
}

} // namespace

void appendArea(Play& play, std::string_view area, Cell at, const AreaOptions& options) {
    const std::string file = getArea(play.GM, area, options.mode.value_or(play.globals.gamemode));
    if (options.column)
        play.tileEngine.appendColumn(file, *options.column, at);
    else
        play.tileEngine.append(file, at);
}

void appendArea(Play& play, int area, Cell at, const AreaOptions& options) {
    appendArea(play, std::to_string(area), at, options);
}

std::vector<int> setMapTheme(int count, int levelsPerTheme) {
    std::vector<int> themes(count);
    for (int index = 0; index < count; ++index)
        themes[index] = index / levelsPerTheme + 1;
    return themes;
}

std::vector<int> setMapBase(int count, int wrap, Stride stride) {
    std::vector<int> bases(count);
    for (int index = 0; index < count; ++index)
        bases[index] = after(index, stride, wrap);
    return bases;
}

std::vector<Quarters> genMapCombo(int count, int wrap, const std::array<Stride, 4>& strides, int offset) {
    std::vector<Quarters> levels(count);
    for (int index = 0; index < count; ++index)
        std::ranges::transform(strides, levels[index].begin(), [=](Stride stride) {
            return after(index, {stride.start + offset - 1, stride.step}, wrap);
        });
    return levels;
}

} // namespace qdl
