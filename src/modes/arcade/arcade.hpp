#pragma once

#include "gameplay/mode.hpp"
#include "modes/arcade/arcade_game.hpp"
#include "modes/arcade/room/neon.hpp"

namespace qdl {

/// The mode of every arcade game. It dresses the room, draws and announces the incident, lets the game run until it
/// is over, and pays out.
class Arcade : public Mode {
public:
    using GameMaker = std::unique_ptr<ArcadeGame> (*)(Play&, int incident);

    Arcade(Play& game, GameMaker makeGame) : Mode(game), makeGame_(makeGame) {}

    void setUp() override;
    void rule() override;
    bool tap(Actor& target, const Touch& touch) override;
    void onResume() override;
    void onStart() override;
    void onWorldUpdated() override;

private:
    /// Dresses the room, once the game has put its own tiles into it.
    void arcadeInit();
    void placeCamera();
    void prepareAnnouncement();

    GameMaker makeGame_;
    std::unique_ptr<ArcadeGame> game_;
    std::optional<Payout> payout_;
    Neon neon_;
    Handle<Node> frmLngStart_; ///< The banner behind the incident's name.
};

} // namespace qdl
