/*
 * Draws a game's variation by weight and looks up the colour and sound that announce it.
 */
#include "modes/arcade/incidents.hpp"

#include "modes/common/pick_list.hpp"

#include <array>

namespace qdl {

int drawIncident(Random& random) {
    // The weights add up to 50, so the plain game has 30 chances in 50 and incident 6 has 2.
    return PickList{30, 6, 5, 4, 3, 2}.draw(random);
}

Fanfare fanfareOf(int incident) {
    constexpr std::array<Fanfare, incidentCount> fanfares{{
        {Color::white(), std::nullopt},
        {{0.75, 1, 0}, "incident1"},
        {{1, 0, 0}, "incident1"},
        {{1, 0.75, 0}, "incident1"},
        {Color::grey(0.85), "incident2"},
        {{0.25, 0.85, 1}, "incident2"},
    }};
    // A number outside 1 to 6 makes at() throw.
    return fanfares.at(incident - 1);
}

} // namespace qdl
