/*
 * Builds a modal dialog with a heading, a caption, a scrolling list of results and a close button.
 * The modal layer holds the panel frame and the frame holds the rest, so removing the layer takes
 * everything away; the caller gets that layer and can close the view just as the button does.
 * Places are measured from the centre of the frame, but inside a row from the middle of its left
 * edge.
 */
#include "services/stand_ins/network_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/panel_frame.hpp"
#include "framework/ui/theme.hpp"
#include "platform/device/overlay.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace qdl {
namespace {

// About the centre of the frame of all dialogs.
constexpr double captionY = panelTopUnderTitle + 4;
constexpr Vec2 closePlace{172, -142};
constexpr double listWidth = 300;
constexpr double listTop = captionY + 14;
constexpr double mostRows = 4.5; ///< Half a row shows that there is more.

// A row is 41 points high, which leaves a gap of 5 to the next one.
constexpr double rowStep = 46;
constexpr Vec2 rowSize{listWidth, 41};
constexpr double rowRadius = 11;
constexpr Color rowColor = Color::hex(0xf6e9d2);
constexpr int iconFileSize = 128;
constexpr double iconSize = 34;
constexpr double iconX = 21;
constexpr double titleX = 46;
constexpr double resultMargin = 12;

constexpr Color fadedInk = Color::hex(0x937689);
constexpr TextStyle captionStyle{.size = 13, .color = theme::lemon, .width = listWidth, .shrinksToFit = true};
constexpr TextStyle titleStyle{
    .size = 16, .color = overlay::ink, .align = Align::left, .width = 124, .shrinksToFit = true};
constexpr TextStyle resultStyle{
    .size = 21, .color = Color::hex(0xe07a12), .align = Align::right, .width = 84, .shrinksToFit = true};
constexpr TextStyle noResultStyle{
    .size = 12, .color = fadedInk, .align = Align::right, .width = 84, .shrinksToFit = true};

constexpr double openingScale = 0.85;
constexpr Millis openingTime = 140ms;

void addIcon(const Context& context, const Handle<Group>& line, const std::string& file) {
    // An icon that is named but is not among the assets falls back to the star too.
    const bool hasIcon = !file.empty() && context.platform.assets.exists(file);
    const Handle<Image> icon = hasIcon ? line->make<Image>(file, iconFileSize, iconFileSize)
                                       : Handle<Image>(genImageQDL(context, line, theme::star));
    icon->x = iconX;
    // Dividing by the image's own width brings the icon file and the star to the same 34 points.
    // For a file of 128 points the scale is 34 / 128, about 0.27.
    icon->setScale(iconSize / icon->size().x);
}

/// `line` has its origin in the middle of the row's left edge.
void addRow(const Context& context, const Handle<Group>& line, const NetworkRow& row) {
    line->makeAt<Shape>({listWidth / 2, 0}, roundedRectOutline(rowSize, rowRadius), rowColor);
    addIcon(context, line, row.icon);
    // The title starts at 46 and is at most 124 wide, so it ends by 170. The result ends at 288
    // and is at most 84 wide, so it starts no earlier than 204, and the two cannot meet. Wider
    // texts in either column need these numbers changed together.
    line->makeAt<Text>({titleX, 0}, row.title, titleStyle)->anchor.x = 0;
    line->makeAt<Text>({listWidth - resultMargin, 0}, row.result.value_or(context.texts.get("Network", "noScore")),
                       row.result ? resultStyle : noResultStyle)
        ->anchor.x = 1;
}

/// A list that is too long ends in the middle of a row, to show that there is more.
double listHeight(std::size_t rowCount) {
    // Three rows give 138 points; from five rows on the height stays at 4.5 * 46 = 207.
    return rowStep * std::min(static_cast<double>(rowCount), mostRows);
}

void addList(const Context& context, const Handle<Group>& box, Vec2 listSize, const std::vector<NetworkRow>& rows) {
    // The scroll view is placed by its centre, hence half its height below the top of the list.
    const auto list = box->makeAt<ScrollView>({0, listTop + listSize.y / 2}, ScrollViewOptions{.size = listSize});
    // The added half puts a row in the middle of its step: the first at 23, the second at 69.
    for (std::size_t index = 0; index < rows.size(); ++index)
        addRow(context, list->content()->makeAt<Group>({0, rowStep * (static_cast<double>(index) + 0.5)}), rows[index]);
}

} // namespace

Handle<Group> showNetworkView(const Context& context, const std::vector<NetworkRow>& rows) {
    Platform& platform = context.platform;
    auto layer = genModalLayer(context, platform.stage.root());
    const auto box = genPanelFrame(context, layer, platform.screen.centre());
    // The frame may come with a scale of its own. It is read before the box is shrunk below,
    // because it is the value at which the opening animation must end.
    const double scale = box->xScale;
    genPanelTitle(context, box, context.texts.get("Network", "heading"));
    box->makeAt<Text>({0, captionY}, context.texts.get("Network", "caption"), captionStyle);
    addList(context, box, {listWidth, listHeight(rows.size())}, rows);
    genButtonQDL(context, box, theme::close,
                 {.name = "network.close", .at = closePlace, .shortcuts = {.back = true}, .touchEnded = [layer] {
                      layer->remove();
                  }});

    // With a frame scale of 1 the box grows from 0.85 to 1 in 140 ms.
    box->setScale(scale * openingScale);
    platform.plain.to(box, {.time = openingTime, .easing = Easing::outQuad, .xScale = scale, .yScale = scale});
    return layer;
}

} // namespace qdl
