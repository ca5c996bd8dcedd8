#pragma once

#include "rules/harvest/harvest_profile.hpp"
#include "rules/harvest/harvest_record.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qdl {

class Actor;
class Play;

/// A power-up's parameters at each of its levels. Frames; -1 is none.
struct PowerUp {
    std::string_view name;
    std::vector<int> LastTime;
    std::vector<int> Num;
    int Level = 1; ///< Within the longer list; a shorter one holds for every level from its last on.

    int lastTime() const { return atLevel(LastTime); }
    int num() const { return atLevel(Num); }

private:
    int atLevel(const std::vector<int>& values) const {
        return values.at(std::min(static_cast<std::size_t>(Level), values.size()) - 1);
    }
};

/// The sixteen power-ups in the order of their slots in the saved list; only the first four do anything.
struct PowerUps {
    static constexpr int count = 16;
    static constexpr double rollerFactor = 0.65; ///< Of the step time.
    static constexpr Millis rollerDecay = 2ms;   ///< Added to the step time in each frame of a roller.
    static constexpr int rollerLevel = 2;        ///< Whatever was saved, the set-up rolls and punches at these.
    static constexpr int punchLevel = 1;

    /// Fixes the first two levels in `saved` and reads the others, each kept within its power-up's lists.
    explicit PowerUps(std::vector<int>& saved);

    std::array<PowerUp, count> entries;
    const PowerUp* find(std::string_view name) const;
};

/// Gives a mover its status block, with nothing running. The first check settles its step time.
void initStatus(HarvestRecord& record, const Actor& mover);

/// Starts the effect of that name on `mover`; a slip needs `direction`. Returns false for a name that has no effect.
bool applyStatus(Play& play, const HarvestWords& words, Actor& mover, HarvestRecord& record, std::string_view name,
                 std::optional<Direction> direction = {});

/// Gives the player the power-up of that name. Returns false for a name that is no power-up.
bool gainPowerUp(Play& play, const PowerUps& powerUps, Actor& mover, HarvestRecord& record, std::string_view name);

/// One frame of countdown and release.
void checkStatus(Actor& mover, HarvestRecord& record);

/// The step time of `mover` with its factors as they stand.
void recomputeStepTime(const Actor& mover, HarvestRecord& record);

} // namespace qdl
