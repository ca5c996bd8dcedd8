/*
 * Draws the leaderboard as rows of a group: a picture at the left, then the name, and the score at
 * the right edge. formLeaderboard draws the texts at once and starts a download for each record;
 * growPhoto adds the picture when it is saved. Both take their height from rowY, so a late picture
 * still meets its row. formTestLeaderboard draws the same kind of rows with a theme picture and no
 * download.
 */
#include "services/social/friends_board.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "platform/base/utf8.hpp"
#include "platform/display/text.hpp"

namespace qdl {
namespace {

constexpr double rowHeight = 60;
constexpr double listTop = 32; ///< one row above the first, from the top edge
constexpr double photoX = 30;
constexpr double arrivingScale = 0.25;
constexpr double nameX = 64;
constexpr double textDrop = 6; ///< below the middle of the row
constexpr double scoreMargin = 6;
constexpr double scoreWidth = 120;
constexpr double scoreSize = 28;
constexpr double nameSize = 24;
constexpr std::size_t longestName = 20; ///< bytes
constexpr Color bandColor = Color::grey(0.35, 0.5);
constexpr int testRows = 20;
constexpr int testScoreBase = 100;

// Place 1 lies at DT + 32 + 60, that is 92 below the top edge.
double rowY(const Context& context, int place) {
    return context.platform.screen.DT + listTop + rowHeight * place;
}

void addRow(const Context& context, Group& group, int place, const std::string& name, int score) {
    const Screen& screen = context.platform.screen;
    const double y = rowY(context, place);
    // Odd places get a band, moved to the back so that it stays behind the texts and pictures.
    if (place % 2 == 1)
        group.makeAt<Shape>({screen.DCX - screen.OX, y}, rectOutline({screen.DDW, rowHeight}), bandColor)->toBack();

    const auto style = [&](double size, Align align, double width) {
        return TextStyle{
            .size = size, .align = align, .width = width, .emboss = context.GM.sc_embtxs_black, .shrinksToFit = true};
    };
    const double right = screen.DDW - scoreMargin;
    // The name gets the room left of the score, but at least DCX: for a DDW of 320 and a DCX of
    // 160, 314 - 120 - 64 = 130 is raised to 160.
    const double nameWidth = std::max(right - scoreWidth - nameX, screen.DCX);
    group.makeAt<Text>({right, y + textDrop}, std::to_string(score), style(scoreSize, Align::right, scoreWidth))
        ->anchor.x = 1;
    group.makeAt<Text>({nameX, y + textDrop}, name, style(nameSize, Align::left, nameWidth))->anchor.x = 0;
}

void growPhoto(const Context& context, const Handle<Group>& group, int place) {
    const Handle<Node> photo = makeFriendPhoto(context, group, place, {photoX, rowY(context, place)});
    photo->alpha = 0;
    photo->setScale(arrivingScale);
    context.platform.plain.to(photo, {.alpha = 1, .xScale = 1, .yScale = 1});
}

} // namespace

void formLeaderboard(const Context& context, const Handle<Group>& group, std::span<const FriendRecord> records) {
    int place = 0;
    for (const FriendRecord& record : records) {
        // The cut counts bytes, so a name with three bytes to a character keeps at most six of
        // them.
        addRow(context, *group, ++place, std::string(cutUtf8(record.name, longestName)), record.score);
        downloadFriendPhoto(context, group, record, place,
                            [&context, group, place] { growPhoto(context, group, place); });
    }
}

void formTestLeaderboard(const Context& context, const Handle<Group>& group) {
    for (int place = 1; place <= testRows; ++place) {
        addRow(context, *group, place, fmt::format("TestingUserName{}", place), testScoreBase + place);
        genImageQDL(context, group, theme::sheepFriend,
                    {.at = {photoX, rowY(context, place) + 1}, .scale = friendPlaceholderScale});
    }
}

} // namespace qdl
