#pragma once

#include "modes/arcade/arcade_game.hpp"
#include "modes/arcade/boards/board_tuning.hpp"

namespace qdl {

/// A wall of boards, some of them hidden, each with a prize behind it. Taps crack a board for free; the one that
/// breaks it costs a chance. A bomb breaks further boards.
class PawBoard : public ArcadeGame {
public:
    PawBoard(Play& game, BoardTuning tuning);

    void press(const Actor& gadget) override;

private:
    static constexpr int CrackMax = 4; ///< The crack level at which a board is broken.

    struct Board {
        Handle<Actor> sprite;
        int ptn = 1;    ///< Its type.
        int rwdPtn = 1; ///< Its prize row.
        int crack = 0;
        bool isHiding = false; ///< It shows nothing until it breaks.
        bool isBombed = false; ///< It breaks in the next chain.

        Cell cell() const;
        int crackTile() const;
        bool isWhole() const { return crack < CrackMax; }
    };

    void rule() override;

    Board& addBoard(Cell cell);
    void addMarkedBoard(Cell cell);
    void strike(Board& board);
    void breakByHand(Board& board);
    void breakBombed();
    void reveal(const Board& board);
    void showCrack(const Board& board);

    BoardTuning tuning_;
    std::vector<Board> pBoard_; ///< The boards, in the order in which a chain breaks them.
};

} // namespace qdl
