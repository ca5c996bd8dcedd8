#pragma once

#include "gameplay/direction.hpp"
#include "platform/time/millis.hpp"

#include <functional>
#include <optional>
#include <string>

namespace qdl {

class Actor;
class Play;

struct Hit {
    Cell range; ///< The knock-back is drawn from minus to plus this, on each axis.
    Cell push;  ///< A knock-back that is not left to chance; added to the drawn one.
    int dmg = 0;
    Millis time = 1000ms; ///< Of the knock-back.
    bool rehit = false;   ///< Shows the hit even on one who is hit already, and cuts its move short.
    bool byCells = false; ///< It lands on a cell; otherwise it gets a random part of the way there.
};

/// Hits `actor` and knocks it back, through walls too. With the defaults it reels where it stands.
void objHit(Play& play, Actor& actor, const Hit& hit = {});

/// Shows a punch towards `side`, whose damage the caller has dealt. A target without hit points slides away and is
/// then knocked out; any other hops aside and back, and then `onBack` runs.
void objPunch(Play& play, Actor& target, Direction side, std::function<void()> onBack = {});

/// `unit` times a random whole number from `least` to `most`: the length of most knock-backs.
Millis knockTime(Play& play, int least, int most, Millis unit = 150ms);

/// Fades `actor` and then takes it off the map, unless the game is over by then. Take it out of its list first.
void objFadeOut(Play& play, Actor& actor);
void objFadeIn(Play& play, Actor& actor);

struct Slide {
    Vec2 by; ///< Level points.
    Millis time = 1000ms;
    std::optional<std::string> emitter; ///< Trails smoke.
};

/// Lets `actor` skid to a halt.
void objSlide(Play& play, Actor& actor, const Slide& slide);

/// One frame of a scripted walker: it spends its `moveStep` steps, by default each a random way, and goes to sleep.
void objWalk(Play& play, Actor& actor, std::optional<Direction> direction = {});

} // namespace qdl
