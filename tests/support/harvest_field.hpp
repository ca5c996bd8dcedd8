#pragma once

#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "gameplay/play.hpp"
#include "rules/harvest/harvest_game.hpp"
#include "services/services.hpp"

#include <map>
#include <string>
#include <vector>

namespace qdl {

/// A harvest level drawn in text, one string a row, in the rabbit's tile ids:
///   `#` hedge, `R` the rabbit's start, `c` a crop (and `z`, to be found), `m` a crop with two fruits, `b` a bonus
///   crop, `k` and `g` a key and a gate of pair 1, `1` and `2` the two ends of warp pair 1,
///   `>` an arrow to the right, `s` a stop tile, `j` a spring, `h` a charge tile, `p` a punch, `v` a vine,
///   `S` a crop that pulls in those in front of it, `N` one that plants crops in front of it, `|` a wall on the
///   crops' layer, `H` a head and `d` a dot of star group 1, `*` a star and `+` a shard on the ground, `/` a shard
///   that moves to the right at speed 2, `o` an intruder that walks and turns, `x` one that bounces, `t` one that
///   stands for good, `w` one that dives, and `P` a poison tile.
///   Faults: `X` an intruder of sub-level 4, `F` a fruit plant without fruits, `M` one with the most fruits that an
///   int holds, `G` a gate of pair 7, `~` a shard whose angle is no angle of its motion, and shards that move to the
///   right at the speeds 1e300 (`^`), nan (`?`) and -3 (`_`).
/// The sheep's harvest knows `#`, `R` (its start), `c`, `m` (with one fruit), `S`, `o`, `p`, `v`, `1` and `2`, on its
/// own layers, and `a` and `A`, arrows that point up and turn, `A` the other way round.
using Sketch = std::vector<std::string>;

enum class HarvestFamily { rabbit, sheep };

using MapProperties = std::map<std::string, std::string>;

/// A harvest game on a sketched level, in its family's play scene. Play starts with the first touch.
class HarvestField {
public:
    /// The map has a block size of 32 and any further `properties`; it is played as `level` of the mode.
    explicit HarvestField(const Sketch& sketch, HarvestFamily family = HarvestFamily::rabbit,
                          const MapProperties& properties = {}, int level = 1);
    /// On one of the family's own levels.
    explicit HarvestField(int level, HarvestFamily family = HarvestFamily::rabbit);

    /// Swipes, and lets the frames of one step pass.
    void swipe(drive::Swipe direction);
    /// Lets frames pass until `isDone`, at most `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& isDone, Millis limit = 10s);

    Actor& rabbit() const { return play.player(); }
    HarvestRecord& record(Actor& actor) const { return harvest.record(actor); }
    int cropsLeft() const { return harvest.data().nCrops; }
    /// The cell of the first place in the sketch that holds `mark`.
    Cell find(char mark) const;

private:
    Play& start();

    Sketch sketch_;
    test::TemporaryFolder assets_;
    HarvestFamily family_ = HarvestFamily::rabbit;
    int level_ = 1; ///< of the mode
    int map_ = 1;   ///< of the family's harvest; a sketched level is written as the first

public:
    drive::Driver driver;
    Services services{driver.context()};
    Play& play = start();
    TileMap& map = play.tileEngine;
    HarvestGame& harvest = dynamic_cast<HarvestGame&>(play.mode());
};

} // namespace qdl
