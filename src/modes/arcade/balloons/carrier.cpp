/*
 * Moves the rabbit to and fro, hangs the crate below it and gathers the prizes that balloons
 * release. `collect` sends an icon towards the crate and adds the amount to the load when the
 * flight is over. `carryCrate` shows the load by the crate's frame, and `unload` hands it over as
 * a single prize. Moving the rabbit and placing the crate are separate steps, so the crate can go
 * on bobbing once the rabbit has stopped.
 */
#include "modes/arcade/balloons/carrier.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"
#include "modes/arcade/balloons/wind.hpp"
#include "modes/arcade/effects.hpp"
#include "modes/arcade/room/cells.hpp"
#include "modes/arcade/vocabulary.hpp"
#include "modes/sheep_objects.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr CellRect boundary{{5, 5}, {23, 14}}; ///< Beyond it the carrier turns back.
constexpr int gusts = 12;

// Of the add-on sheet.
constexpr int firstRabbitFrame = 25;
constexpr int firstCrateFrame = 59;
constexpr int crateFrames = 6;
constexpr int coinsPerCrateFrame = 25;

// Level points below the rabbit.
constexpr double crateDrop = 32;
constexpr double crateBob = 2;
constexpr double catchDrop = 64;
constexpr Cell underRabbit{0, 1};

constexpr IconTiming prizeFlight{.unit = 250ms, .delay = 500ms};

// Prizes without an icon here, such as chances and bombs, are not shown flying to the crate.
std::optional<IconPattern> iconOf(Special special) {
    switch (special) {
    case Special::coin_get: return IconPattern::coin;
    case Special::token_get: return IconPattern::token;
    case Special::gem_get: return IconPattern::gem;
    default: return std::nullopt;
    }
}

} // namespace

Carrier::Carrier(Play& play, double windStrength)
    : play_(play), floatSpd_(Draught::draw(play.random, gusts).velocity * windStrength) {
    const auto markers = requireTiles(play.tileEngine, {"respawn", "bunny", arcade::markerLayer});
    // It starts in the column of one marker and the row of another.
    const Cell start{play.random.pick(markers).x, play.random.pick(markers).y};
    rabbit_ = genMapObject(play, kinds::custom, start,
                           {.frameSize = Vec2{64, 128},
                            .list = &play.pool.player,
                            .name = "bunny_balloon",
                            .sequence = {"lp1", frameRun(firstRabbitFrame, 2), 1500ms}});
    crate_ = genMapObject(play, kinds::custom, start,
                          {.name = "bunny_balloon_crate", .sequence = {"lp1", frameRun(firstCrateFrame, crateFrames)}});
    // The crate was made on the rabbit's own cell and needs its place below it from the start.
    carryCrate();
}

void Carrier::drift() {
    rabbit_->setPosition(rabbit_->position() + floatSpd_);
    turnBack();
}

void Carrier::turnBack() {
    const auto isLeaving = [](int place, int least, int most, double speed) {
        // The speed's sign matters: at column 4 a speed of -0.4 turns to 0.4, and the next frame
        // leaves it alone although the rabbit may still be at column 4. Without that test it would
        // flip to and fro beyond the boundary.
        return (place < least && speed < 0) || (place > most && speed > 0);
    };
    if (isLeaving(rabbit_->locX, boundary.first.x, boundary.last.x, floatSpd_.x))
        floatSpd_.x = -floatSpd_.x;
    else if (isLeaving(rabbit_->locY, boundary.first.y, boundary.last.y, floatSpd_.y))
        floatSpd_.y = -floatSpd_.y;
}

void Carrier::halt() {
    floatSpd_ = {};
    rabbit_->placeOn(rabbit_->cell());
}

void Carrier::carryCrate() {
    // The bob moves the crate between 30 and 34 points below the rabbit.
    crate_->setPosition(rabbit_->position() + Vec2{0, crateDrop + crateBob * swingAt(play_.gpState.Timer)});
    // Integer division gives frame 1 up to 24 coins, frame 3 for 60, and the last frame, 6, from
    // 125 on.
    const int frame = std::min(1 + load_.coins / coinsPerCrateFrame, crateFrames);
    // The frame only ever rises, so the crate still looks full after `unload` has emptied the
    // load.
    if (frame <= crate_->frame())
        return;
    crate_->setFrame(frame);
    showPuff(play_, {"E40", "clash", 8}, play_.tileEngine.cellToScreen(crate_->cell() + underRabbit));
    play_.taud.play("cash");
}

void Carrier::collect(const PrizeRow& row, Vec2 source, int lead) {
    // Aims ahead of the moving rabbit: at 0.5 points a frame, a lead of 50 shifts the target by 25
    // points.
    const Vec2 target = rabbit_->position() + floatSpd_ * lead + Vec2{0, catchDrop};
    if (const auto icon = iconOf(row.special))
        Cast(play_, {.oType = CastStyle::growFly,
                     .oPattern = *icon,
                     .from = source,
                     .to = play_.tileEngine.levelToScreen(target),
                     .scl = IconScales{0.9, 0.6},
                     .trns = prizeFlight,
                     .flip = true});
    // The amount is drawn now but joins the load only after 750 ms, when the icon lands. This also
    // happens for rows without an icon.
    play_.timeline.after(*this, prizeFlight.delay + prizeFlight.unit, [this, amount = row.draw(play_.random)] {
        load_.coins += amount.coins;
        load_.tokens += amount.tokens;
    });
}

Prize Carrier::unload() {
    // Taking the load leaves it empty, so a second call cannot pay the same coins again.
    return {std::exchange(load_, {}), rabbit_->cell() + underRabbit};
}

} // namespace qdl
