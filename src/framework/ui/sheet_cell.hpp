#pragma once

#include "platform/display/sheet.hpp"

#include <string_view>

namespace qdl {

struct ImagePaths;

/// Which of the folders and sheet names of `GM` a picture comes from.
enum class SheetSet {
    theme,    ///< the UI theme's buttons and frames
    common,   ///< what all apps share
    ui,       ///< the app's menus
    gameplay, ///< the app's actors and items
    world,    ///< the app's grounds and backgrounds
};

/// One picture of a sheet that is cut on a grid. Screens give their cells names, as theme.hpp does.
struct SheetCell {
    std::string_view suffix; ///< Of the file's name, such as "_btn". It must outlive the cell.
    int width = 0;
    int height = 0;
    int frame = 1;
    SheetSet set = SheetSet::theme;
    int fileNumber = 0; ///< Follows the suffix unless it is 0.

    /// The cell that lies `count` frames further on.
    [[nodiscard]] constexpr SheetCell plus(int count) const {
        return {suffix, width, height, frame + count, set, fileNumber};
    }
    /// The same cell in another of a numbered series of files.
    [[nodiscard]] constexpr SheetCell inFile(int number) const { return {suffix, width, height, frame, set, number}; }
};

/// The file of `cell`, cut on its grid.
[[nodiscard]] Sheet sheetOf(const ImagePaths& paths, const SheetCell& cell);

} // namespace qdl
