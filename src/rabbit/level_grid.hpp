#pragma once

#include "platform/display/group.hpp"
#include "platform/time/timeline.hpp"

#include <functional>

namespace qdl {

struct Context;
struct MenuMode;

/// The levels of one theme as a grid of cards, five to a row, over a veil; and a back button. A locked card takes its
/// touches and does nothing with them.
class LevelGrid : public Group {
public:
    /// `onChoose` is given the level of a card that is tapped, counted over all the mode's themes.
    LevelGrid(const Context& context, const MenuMode& mode, int theme, std::function<void(int level)> onChoose,
              Callback onBack)
        : context_(context), mode_(mode), theme_(theme), onChoose_(std::move(onChoose)), onBack_(std::move(onBack)) {}

    static constexpr int columns = 5;
    static constexpr Vec2 cell{64, 68}; ///< of the grid, in points

    /// The centre of card `number`, from 1, in content points.
    static Vec2 cardCentre(int number);

private:
    void onAdded() override;
    void addCard(int number, int level);

    const Context& context_;
    const MenuMode& mode_;
    int theme_;
    std::function<void(int level)> onChoose_;
    Callback onBack_;
};

} // namespace qdl
