#include "services/stand_ins/network_view.hpp"

#include "framework/context.hpp"
#include "framework/ui/button.hpp"
#include "framework/ui/theme.hpp"
#include "platform/device/overlay.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <cmath>

namespace qdl {
namespace {

constexpr double listWidth = 268;
constexpr double padding = 14;
constexpr double headerHeight = 50;
constexpr double cornerRadius = 16;
constexpr double screenMargin = 14;
constexpr Vec2 closeInset{-8, 8};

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
constexpr TextStyle headingStyle{.size = 21, .color = overlay::ink, .width = listWidth, .shrinksToFit = true};
constexpr TextStyle captionStyle{.size = 11, .color = fadedInk, .width = listWidth, .shrinksToFit = true};
constexpr double headingY = 11;
constexpr double captionY = 33;
constexpr TextStyle titleStyle{
    .size = 16, .color = overlay::ink, .align = Align::left, .width = 124, .shrinksToFit = true};
constexpr TextStyle resultStyle{
    .size = 21, .color = Color::hex(0xe07a12), .align = Align::right, .width = 84, .shrinksToFit = true};
constexpr TextStyle noResultStyle{
    .size = 12, .color = fadedInk, .align = Align::right, .width = 84, .shrinksToFit = true};

constexpr double openingScale = 0.85;
constexpr Millis openingTime = 140ms;

void addIcon(const Context& context, const Handle<Group>& line, const std::string& file) {
    const bool hasIcon = !file.empty() && context.platform.assets.exists(file);
    const Handle<Image> icon = hasIcon ? line->make<Image>(file, iconFileSize, iconFileSize)
                                       : Handle<Image>(genImageQDL(context, line, theme::star));
    icon->x = iconX;
    icon->setScale(iconSize / icon->size().x);
}

/// `line` has its origin in the middle of the row's left edge.
void addRow(const Context& context, const Handle<Group>& line, const NetworkRow& row) {
    line->makeAt<Shape>({listWidth / 2, 0}, roundedRectOutline(rowSize, rowRadius), rowColor);
    addIcon(context, line, row.icon);
    line->makeAt<Text>({titleX, 0}, row.title, titleStyle)->anchor.x = 0;
    line->makeAt<Text>({listWidth - resultMargin, 0}, row.result.value_or(context.texts.get("Network", "noScore")),
                       row.result ? resultStyle : noResultStyle)
        ->anchor.x = 1;
}

/// A list that is too long ends in the middle of a row, to show that there is more.
double listHeight(const Screen& screen, std::size_t rowCount) {
    const double room = screen.DCH - 2 * (screenMargin + padding) - headerHeight;
    const double mostRows = std::floor(room / rowStep - 0.5) + 0.5;
    return rowStep * std::min(static_cast<double>(rowCount), mostRows);
}

void addList(const Context& context, const Handle<Group>& box, Vec2 listSize, const std::vector<NetworkRow>& rows) {
    const auto list = box->makeAt<ScrollView>({0, headerHeight / 2}, ScrollViewOptions{.size = listSize});
    for (std::size_t index = 0; index < rows.size(); ++index)
        addRow(context, list->content()->makeAt<Group>({0, rowStep * (static_cast<double>(index) + 0.5)}), rows[index]);
}

} // namespace

Handle<Group> showNetworkView(const Context& context, const std::vector<NetworkRow>& rows) {
    Platform& platform = context.platform;
    auto layer = overlay::makeModalLayer(platform.stage);
    const auto box = layer->make<Group>();
    const Vec2 listSize{listWidth, listHeight(platform.screen, rows.size())};
    const Rect plate = Rect::around({}, listSize + Vec2{2 * padding, 2 * padding + headerHeight});

    box->makeAt<Text>({0, plate.top + padding + headingY}, context.texts.get("Network", "heading"), headingStyle);
    box->makeAt<Text>({0, plate.top + padding + captionY}, context.texts.get("Network", "caption"), captionStyle);
    addList(context, box, listSize, rows);
    genButtonQDL(context, box, theme::close,
                 {.name = "network.close", .at = Vec2{plate.right, plate.top} + closeInset, .touchEnded = [layer] {
                      layer->remove();
                  }});
    overlay::addPlate(*box, plate.size(), overlay::paper, cornerRadius);

    box->setScale(openingScale);
    platform.plain.to(box, {.time = openingTime, .easing = Easing::outQuad, .xScale = 1, .yScale = 1});
    return layer;
}

} // namespace qdl
