#include "framework/ui/board_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

constexpr double listMargin = 60; ///< above and below the list, at most
constexpr double listEndPadding = 8;
constexpr Color listGround = Color::black(0.25);
constexpr double barOffset = 2;
constexpr double barThinning = 0.25;

constexpr double rowPitch = 25;
constexpr double landscapeRowMargin = 12;
constexpr double portraitRowMargin = 10;
constexpr double rowSize = 22;
constexpr Color rowBand = Color::white(0.1); ///< behind every other row, to lead the eye from name to score
constexpr double rankWidth = 34;             ///< "20." at the row's size
constexpr double rankGap = 10;
constexpr double scoreWidth = 72;
constexpr double emptyNoteSize = 16;
constexpr double emptyNoteRise = 30;

struct RowColors {
    Color name;
    Color score;
};

constexpr RowColors othersColors{theme::paleYellow, theme::yellow};
constexpr RowColors ownColors{{1, 0.25, 0.25}, {1, 0, 0}};

/// In a wide window a row as wide as the screen would part a name from its score.
double listWidth(const Screen& screen) {
    return std::min(screen.DDW, screen.DCW);
}

/// Whole rows, so that none is cut through its text.
double listHeight(const Screen& screen) {
    return std::floor((screen.DDH - 2 * listMargin) / rowPitch) * rowPitch;
}

void addBar(const Context& context, const Handle<Group>& parent, const SheetCell& cell, double y) {
    const Screen& screen = context.platform.screen;
    const auto bar = genImageQDL(context, parent, cell, {.at = {screen.DCX, y}});
    bar->xScale = listWidth(screen) / cell.width;
    bar->yScale = barThinning;
}

/// Returns the row's name, by which the list can be scrolled to it.
Handle<Text> addRow(const Context& context, const Handle<Group>& content, int rank, const BoardRow& row) {
    const double margin = context.build.isLandscape() ? landscapeRowMargin : portraitRowMargin;
    const double width = listWidth(context.platform.screen);
    const double nameLeft = margin + rankWidth + rankGap;
    const double scoreLeft = width - margin - scoreWidth;
    const double y = rowPitch * (rank - 0.5);
    const RowColors& colors = row.name == context.GM.usr_name ? ownColors : othersColors;
    if (rank % 2 == 1)
        content->makeAt<Shape>({width / 2, y}, rectOutline({width, rowPitch}), rowBand);
    genLine(content, fmt::format("{}.", rank), {margin + rankWidth / 2, y}, rankWidth,
            {.size = rowSize, .color = colors.name, .align = Align::right});
    const auto name = genLine(content, row.name, {(nameLeft + scoreLeft) / 2, y}, scoreLeft - nameLeft,
                              {.size = rowSize, .color = colors.name, .align = Align::left});
    genLine(content, "", {scoreLeft + scoreWidth / 2, y}, scoreWidth,
            {.size = rowSize, .color = colors.score, .align = Align::right})
        ->setNumber(row.score);
    return name;
}

} // namespace

Handle<ScrollView> genScrollView(const Context& context, const Handle<Group>& parent) {
    const Screen& screen = context.platform.screen;
    const Vec2 size{listWidth(screen), listHeight(screen)};
    addBar(context, parent, theme::topBar, screen.DCY - size.y / 2 - barOffset);
    addBar(context, parent, theme::bottomBar, screen.DCY + size.y / 2 + barOffset);
    return parent->makeAt<ScrollView>(
        screen.centre(), ScrollViewOptions{.size = size, .paddingAfter = listEndPadding, .background = listGround});
}

void formLocalLeaderboard(const Context& context, const Handle<ScrollView>& list, AppCode prefix, int id) {
    const std::vector<BoardRow> rows = context.boards.rows(prefix, id);
    int rank = 0;
    Handle<Text> best; // The player's own best row, which the list opens on.
    for (const BoardRow& row : rows) {
        const auto name = addRow(context, list->content(), ++rank, row);
        if (!best && row.name == context.GM.usr_name)
            best = name;
    }
    if (best)
        list->reveal(*best);
    if (rows.empty())
        list->content()->makeAt<Text>(list->localBounds().size() / 2 - Vec2{0, emptyNoteRise},
                                      context.texts.get("System", "noscores"), TextStyle{.size = emptyNoteSize});
}

} // namespace qdl
