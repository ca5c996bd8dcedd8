/*
 * Turns a cell into the file name and grid that a sprite is made from: folder and sheet name by
 * set, then suffix, number and ".png".
 */
#include "framework/ui/sheet_cell.hpp"

#include "core/gm/configuration.hpp"

namespace qdl {
namespace {

std::string fileStem(const ImagePaths& paths, SheetSet set) {
    switch (set) {
    case SheetSet::common: return paths.pthic + paths.cmmsh;
    case SheetSet::ui: return paths.pthim + paths.shui;
    case SheetSet::gameplay: return paths.pthim + paths.shgp;
    case SheetSet::world: return paths.pthim + paths.shwd;
    // Leaves for the return after the switch, which serves the theme and gives every path a
    // result.
    case SheetSet::theme: break;
    }
    return paths.pthit + paths.thmsh;
}

/// Sheets are square, and only those of the ads are not of the usual size.
int sheetSide(std::string_view suffix) {
    constexpr int usual = 512;
    // Only the start of the suffix counts, so "_aV2_" gives 256, against 1024 for "_ads" and 512
    // for "_btn".
    if (suffix.starts_with("_ads"))
        return usual * 2;
    return suffix.starts_with("_aV2") ? usual / 2 : usual;
}

} // namespace

Sheet sheetOf(const ImagePaths& paths, const SheetCell& cell) {
    const std::string number = cell.fileNumber == 0 ? "" : std::to_string(cell.fileNumber);
    const int side = sheetSide(cell.suffix);
    return {fileStem(paths, cell.set).append(cell.suffix) + number + ".png", cell.width, cell.height, side, side};
}

} // namespace qdl
