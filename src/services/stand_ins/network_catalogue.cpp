/*
 * Joins the ids of the selected lists with titles in the current language. Boards are titled by
 * their mode or by their number, as the family's row says, and the board for all plays comes last;
 * achievements are titled by number. Entries with an empty id are dropped at the very end, once
 * the numbering is done.
 */
#include "services/stand_ins/network_catalogue.hpp"

#include "framework/context.hpp"
#include "services/game_network/network_lists.hpp"

namespace qdl {
namespace {

// The index counts from 0 and the text keys from 1: kind "board" with index 2 looks up the master
// app's spelling followed by ".board3".
std::string entryTitle(const Context& context, std::string_view kind, std::size_t index) {
    return context.texts.get("Network", fmt::format("{}.{}{}", spelling(context.build.APP_MASTER), kind, index + 1));
}

CatalogueEntry modeBoard(const Context& context, const std::string& id, ModeCode mode) {
    return {id, context.texts.ofMode(mode, "mode"), fmt::format("icons/{}.png", spelling(mode))};
}

/// A master app lists the boards of all its modes; an app of one mode, that mode's.
std::vector<CatalogueEntry> modeBoards(const Context& context, const NetworkLists& lists) {
    const auto modes = context.build.family().modes;
    std::vector<CatalogueEntry> boards;
    // Modes and board ids run in parallel, so the index has to be that of the full mode list even
    // when one mode is picked. The list needs at least as many ids as there are modes.
    for (std::size_t index = 0; index < modes.size(); ++index)
        if (context.build.isMasterApp() || modeOf(context.build.APP_MODE) == modes[index])
            boards.push_back(modeBoard(context, lists.boards[index], modes[index]));
    return boards;
}

std::vector<CatalogueEntry> titledBoards(const Context& context, const NetworkLists& lists) {
    std::vector<CatalogueEntry> boards;
    boards.reserve(lists.boards.size());
    // The size is read before the new entry goes in, so it is that entry's index: the first id
    // gets the title of board 1.
    for (const std::string& id : lists.boards)
        boards.push_back({id, entryTitle(context, "board", boards.size())});
    // For a time less is better, so the order changes together with the flag. A family that sets
    // this needs at least one board.
    if (context.build.family().network.firstBoardIsTime) {
        CatalogueEntry& first = boards.front();
        first.order = ScoreOrder::small;
        first.isTime = true;
    }
    return boards;
}

std::vector<CatalogueEntry> familyBoards(const Context& context, const NetworkLists& lists) {
    const bool byMode = context.build.family().network.titles == BoardTitles::byMode;
    return byMode ? modeBoards(context, lists) : titledBoards(context, lists);
}

// Must run after the titles are made, because an empty id still takes up a number: of "a", "" and
// "c", the last keeps the title of number 3.
std::vector<CatalogueEntry> withIds(std::vector<CatalogueEntry> entries) {
    std::erase_if(entries, [](const CatalogueEntry& entry) { return entry.id.empty(); });
    return entries;
}

} // namespace

std::vector<CatalogueEntry> boardCatalogue(const Context& context) {
    const NetworkLists lists = selectLists(context.build, context.settings);
    auto boards = familyBoards(context, lists);
    boards.push_back({lists.allPlaysBoard, context.texts.get("Network", "allPlays")});
    return withIds(std::move(boards));
}

std::vector<CatalogueEntry> achievementCatalogue(const Context& context) {
    std::vector<CatalogueEntry> entries;
    for (const Achievement& achievement : selectLists(context.build, context.settings).achievements)
        entries.push_back({achievement.id, entryTitle(context, "achievement", entries.size())});
    return withIds(std::move(entries));
}

} // namespace qdl
