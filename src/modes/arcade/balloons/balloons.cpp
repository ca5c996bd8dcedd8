/*
 * Stocks the room with balloons, moves them every frame until the game is over, and turns taps and
 * bombs into prizes. A tap leads from `press` through `shoot` to a delayed `pop`, while a bombed
 * balloon goes through `setOff`; both end in `release`, which feeds the carrier. A bomb only flags
 * its neighbours, and `rule` sets them off. The count of tries left on each balloon keeps it from
 * being spent twice. The carrier's load joins the prize queue near the end of the end count.
 */
#include "modes/arcade/balloons/balloons.hpp"

#include "gameplay/play.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"

#include <algorithm>
#include <cmath>

namespace qdl {
namespace {

using namespace arcade;

constexpr int mostFancyTries = 4;
constexpr double rotAngLimit = 30; ///< Degrees of wobble each way.
constexpr double seamDrag = 0.25;  ///< Level points a frame that a jump over the seam takes off a balloon's speed.
constexpr double bombReach = 96;   ///< Level points, along each axis.
constexpr Millis shotTime = 150ms;

// In frames.
constexpr int haltCount = 75; ///< The end count at which the carrier stops.
constexpr int shotLead = 50;  ///< About the time that a prize takes to reach the carrier.
constexpr int longestEmptySky = 15 * framesPerSecond;

} // namespace

// The base class copies the terms before `tuning` is moved, and the wind and carrier read the
// moved-to `tuning_`.
Balloons::Balloons(Play& game, BalloonTuning tuning)
    : ArcadeGame(game, tuning.terms), tuning_(std::move(tuning)), wind_(tuning_, random),
      carrier_(game, tuning_.windStrength) {
    requireTiles(map, {.property = "blntype", .layer = gadgetLayer});
    for (const Cell cell : chooseCells(map, random, "blntype", tuning_.stocking)) {
        // The marking tile goes even when the fill rate then leaves the cell without a balloon.
        map.setTile(cell, gadgetLayer, tiles::empty);
        if (random.chance(tuning_.fillRate))
            addBalloon(cell);
    }
}

void Balloons::addBalloon(Cell marked) {
    const int kind = random.chance(tuning_.fancyRate) ? fancyKinds.draw(random) : tuning_.kinds.draw(random);
    Balloon balloon{.sprite = addItem(wind_.startOf(marked, random), framesBeforeBalloons + kind),
                    .blnPtn = kind,
                    .rwdPtn = drawPrize(kind),
                    .drift = wind_.drawDrift(random)};
    if (balloon.isFancy())
        balloon.tries = random.upTo(mostFancyTries);
    pBalloon_.push_back(balloon);
}

// The fancy kinds share one list: kind 9 draws from list 7, and kind 3 from its own.
int Balloons::drawPrize(int kind) {
    return tuning_.prizesOfKind[std::min(kind, fancyKinds.least)].draw(random);
}

void Balloons::press(const Actor& gadget) {
    for (Balloon& balloon : pBalloon_)
        if (&gadget == &*balloon.sprite && balloon.tries > 0 && chances.areLeft())
            shoot(balloon);
}

void Balloons::shoot(Balloon& balloon) {
    // Counted down at the tap and not at the pop, so that further taps during the shot's flight
    // cannot overspend the balloon.
    --balloon.tries;
    chances.spend();
    chances.showSpent(play.onScreen(*balloon.sprite), {.endScale = 1.2, .facesTarget = true});
    play.taud.playAny("swipe");
    // A fancy balloon draws anew for each tap; any other gives the prize that it got at set-up.
    const int row = balloon.isFancy() ? drawPrize(balloon.blnPtn) : balloon.rwdPtn;
    play.timeline.after(*this, shotTime, [this, &balloon, row] { pop(balloon, row); });
}

void Balloons::pop(Balloon& balloon, int rwdPtn) {
    // A fancy balloon stays up while it has tries left. After two quick taps on its last two
    // tries, the first pop already hides it, but the second still pays.
    if (balloon.tries == 0)
        balloon.sprite->isVisible = false;
    showPuff(play, {"E11", "air_pushout"}, play.inCameraLayer(*balloon.sprite));
    play.taud.playAny("impact", 2);
    release(balloon, rwdPtn, shotLead);
}

// However many tries are left, an explosion takes them all and releases one prize, the one drawn
// at set-up. Zero tries also keep `rule` from setting the balloon off again.
void Balloons::setOff(Balloon& balloon, int explosionNumber) {
    balloon.tries = 0;
    balloon.sprite->isVisible = false;
    showChainExplosion(play, explosionNumber, play.onScreen(*balloon.sprite));
    release(balloon, balloon.rwdPtn, 0);
}

void Balloons::release(const Balloon& balloon, int rwdPtn, int lead) {
    const Vec2 source = play.onScreen(*balloon.sprite);
    showReward(rwdPtn, balloon.sprite->cell() + mvAtlas(Direction::d), source);
    carrier_.collect(prizeRow(rwdPtn), source, lead);
    if (prizeRow(rwdPtn).special == Special::bomb_get) {
        showExplosion(play, "E20", source);
        bombNeighbours(balloon);
    }
}

// The reach is a square: offsets of 96 and -96 count, 97 on either axis does not. Balloons without
// tries are passed over.
void Balloons::bombNeighbours(const Balloon& bomb) {
    std::vector<Balloon*> neighbours;
    for (Balloon& other : pBalloon_) {
        const Vec2 offset = other.sprite->position() - bomb.sprite->position();
        if (other.tries > 0 && std::abs(offset.x) <= bombReach && std::abs(offset.y) <= bombReach)
            neighbours.push_back(&other);
    }
    // The same neighbour can be picked twice, so fewer balloons may go off than were drawn.
    for (int picks = tuning_.rBombTargets.draw(random); picks > 0 && !neighbours.empty(); --picks)
        random.pick(neighbours)->isBombed = true;
}

void Balloons::rule() {
    carrier_.drift();
    int explosions = 0;
    for (Balloon& balloon : pBalloon_) {
        if (balloon.isFloating())
            blow(balloon);
        // Explosions chain through this loop. A neighbour later in the list goes off in the same
        // frame, an earlier one in the next.
        if (balloon.isBombed && balloon.tries > 0)
            setOff(balloon, ++explosions);
    }
    fetchStrays();
    // Chances that can no longer be spent would hold up the end count for ever.
    if (std::ranges::none_of(pBalloon_, &Balloon::isFloating))
        chances.forfeit();
    // The carrier has to stand still before its load is released at its cell, which happens at a
    // lower end count.
    if (!chances.areLeft() && endCount() == haltCount)
        carrier_.halt();
}

void Balloons::blow(Balloon& balloon) {
    Actor& sprite = *balloon.sprite;
    if (sprite.locX == 1 || sprite.locY == 1) {
        if (tuning_.isBlnAutoDestroyON)
            sprite.isVisible = false; // Lost, though a bomb may still set it off.
        // The patience is not renewed when the balloon leaves the edge, only when it jumps. From
        // 120, the 121st frame on the edge makes it jump.
        if (--balloon.teleport < 0)
            crossSeam(balloon);
    }
    sprite.setPosition(sprite.position() + wind_.stepOf(balloon.drift, play.gpState.Timer));
    sprite.rotation += balloon.rotDir;
    // At 31 degrees the wobble turns, and the next frame is back at 30, within the limit, so it
    // does not turn again at once.
    if (std::abs(sprite.rotation) > rotAngLimit)
        balloon.rotDir = -balloon.rotDir;
}

void Balloons::crossSeam(Balloon& balloon) {
    Actor& sprite = *balloon.sprite;
    balloon.teleport = edgePatience;
    // On the corner cell only the row jumps; the column has to wait out a new patience.
    if (sprite.locY == 1) {
        sprite.placeOn({sprite.locX, map.height()});
        balloon.drift.mvspd.y -= seamDrag;
    } else {
        sprite.placeOn({map.width(), sprite.locY});
        balloon.drift.mvspd.x -= seamDrag;
    }
}

/// The seam can slow the last balloons to a standstill out of sight, and the game could then never end.
void Balloons::fetchStrays() {
    const auto isInReach = [this](const Balloon& balloon) {
        return balloon.isFloating() && isInSight(play, balloon.sprite->position());
    };
    // One floating balloon in sight restarts the count. Otherwise the remainder test brings all
    // floating balloons back once per full period, again and again if they stay out of sight.
    if (std::ranges::any_of(pBalloon_, isInReach))
        framesOfEmptySky_ = 0;
    else if (++framesOfEmptySky_ % longestEmptySky == 0)
        for (const Balloon& balloon : pBalloon_)
            if (balloon.isFloating())
                balloon.sprite->placeOn(skyInSight.pick(random));
}

} // namespace qdl
