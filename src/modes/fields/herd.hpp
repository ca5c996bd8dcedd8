#pragma once

#include "gameplay/actors/actor_table.hpp"
#include "modes/fields/hunt_levels.hpp"
#include "modes/fields/prey.hpp"

#include <vector>

namespace qdl {

/// The hunted sheep of `pool[lists::sheep]`: new ones come by the clock, and those eaten are scored and taken away.
class Herd {
public:
    explicit Herd(Play& play) : play_(play) {}

    /// Finds the map's respawn marks, and scatters the first sheep over `openCells`.
    void setUp(const std::vector<Cell>& openCells);
    /// One frame. `threat` is the wolf's cell, unless it is hidden.
    void update(std::optional<Cell> threat);

private:
    /// Where and when the sheep of one kind come.
    struct Source {
        std::vector<Cell> cells;
        int cntTabRespawn = 0; ///< Frames since one was last due.
    };

    Source& sourceOf(PreyKind kind) { return sources_.at(static_cast<std::size_t>(kind)); }
    Actor& make(PreyKind kind, Cell cell);
    void respawn(PreyKind kind, const HuntLevel& level);
    /// Returns whether the sheep stays in the herd.
    bool takeTurn(Actor& sheep, const HuntLevel& level, std::optional<Cell> threat);
    void score(Actor& sheep);

    Play& play_;
    std::array<Source, preyKinds.size()> sources_;
    ActorTable<Prey> minds_;
};

} // namespace qdl
