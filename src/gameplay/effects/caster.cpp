/*
 * Sends icons flying between two points. Cast builds one Flight, which settles the look and the
 * ends for all its icons, and launches them numbered from 1. The launch picks layer and style, and
 * each style hands its transitions to the timeline. The Flight is gone when Cast returns, while
 * transitions may still be running, so their callbacks must hold copies or refer to Play, never to
 * the Flight.
 */
#include "gameplay/effects/caster.hpp"

#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "gameplay/play.hpp"
#include "platform/base/error.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double returningAlpha = 0.35;
constexpr double splashingAlpha = 0.3;
constexpr Millis restBeforeFlying = 25ms; ///< Of a `growFly` icon that has grown.
constexpr double seedScale = 0.1;         ///< From which a `growFly` icon grows.
constexpr double smallScale = 0.5;        ///< The ends of the fading styles.
constexpr double largeScale = 2;
constexpr double fadedAlpha = 0.15;

// Coin, token, gem and custom are settled here; the other patterns need the profile's iconLook,
// without which the cast throws before it makes an icon.
IconLook lookOfPattern(Play& play, const CastSpec& spec) {
    switch (spec.oPattern) {
    case IconPattern::coin: return {theme::coin, {0.6, 0.6}, {250ms, 100ms}};
    case IconPattern::token: return {theme::token, {}, {125ms, 1200ms}};
    case IconPattern::gem: return {theme::gem, {}, {125ms, 1200ms}};
    case IconPattern::custom: return {spec.custom, {}, {125ms, play.profile.caster.customDelay}};
    case IconPattern::melon:
    case IconPattern::YlaqSheep:
    case IconPattern::chancetoken: break;
    }
    if (!play.profile.iconLook)
        throw Error("the family draws no icons of this pattern");
    return play.profile.iconLook(play, spec.oPattern);
}

/// Moves each coordinate by a whole number up to its width, less half the width; a width of 0 leaves it.
Vec2 trembled(Vec2 point, Vec2 widths, Random& random) {
    // A width of 20 and a draw of 15 move the coordinate by 5. The width is first cut to a whole
    // number, so 0.9 counts as 0.
    const auto jitter = [&](double width) {
        const int whole = static_cast<int>(width);
        return whole > 0 ? random.upTo(whole) - width / 2 : 0.0;
    };
    return point + Vec2{jitter(widths.x), jitter(widths.y)};
}

/// The icons of one cast.
class Flight {
public:
    Flight(Play& play, const CastSpec& spec) : play_(play), spec_(spec), look_(lookOfPattern(play, spec)) {
        // An override replaces the whole pair: a trns that gives only a delay leaves its unit at
        // 0, and the flight then takes no time.
        look_.scales = spec.scl.value_or(look_.scales);
        look_.timing = spec.trns.value_or(look_.timing);
        // Drawn once for the cast, so all its icons share the same shifted ends.
        if (spec.tremble) {
            spec_.from = trembled(spec.from, spec.tremble->start, play.platform.cosmetic);
            spec_.to = trembled(spec.to, spec.tremble->end, play.platform.cosmetic);
        }
    }

    void launch(int number) {
        // With a unit of 250ms, icons 1, 2 and 3 take 250, 500 and 750ms. They share one delay, so
        // they land in turn rather than together.
        const Millis time = look_.timing.unit * number;
        switch (spec_.oType) {
        case CastStyle::mass: return hurl(makeIcon(play_.dispGroups.fx), time);
        case CastStyle::popGet: return popAndReturn(makeIcon(play_.dispGroups.fx), time);
        case CastStyle::popGetLeft: return popAndReturn(makeIcon(play_.dispGroups.pc), time);
        case CastStyle::popFollow: return fly(makeIcon(play_.dispGroups.pc), time);
        case CastStyle::growFly: return growAndFly(makeIcon(play_.dispGroups.fx), time);
        case CastStyle::expandFade: return fade(makeIcon(play_.dispGroups.pc), time, smallScale, largeScale);
        case CastStyle::thrinkFade: return fade(makeIcon(play_.dispGroups.pc), time, largeScale, smallScale);
        }
    }

private:
    Handle<Node> makeIcon(const Handle<Group>& layer) const {
        return genImageQDL(play_.context, layer, look_.image, {.at = spec_.from, .scale = look_.scales.start});
    }

    double mirror() const { return spec_.flip ? -1 : 1; }

    Transition way(Millis time, Millis delay, Callback onArrival) const {
        return {.time = time,
                .delay = delay,
                .x = spec_.to.x,
                .y = spec_.to.y,
                .xScale = look_.scales.end * mirror(),
                .yScale = look_.scales.end,
                .onComplete = std::move(onArrival)};
    }

    // Wraps the end of a flight. The icon is removed before `then` runs, and an empty `then` is
    // skipped, which lets styles without a callback use it too.
    Callback landing(const Handle<Node>& icon, Callback then = {}) const {
        return [&play = play_, icon, then = std::move(then)] {
            if (play.isOver())
                return;
            icon->remove();
            if (then)
                then();
        };
    }

    /// Some families let the first leg of a pick-up set off at once.
    Millis firstLegDelay() const { return play_.profile.caster.firstLegWaits ? look_.timing.delay : 0ms; }

    void fly(const Handle<Node>& icon, Millis time) const {
        play_.timeline.to(icon, way(time, firstLegDelay(), landing(icon)));
    }

    /// Its own scales are left aside.
    void fade(const Handle<Node>& icon, Millis time, double from, double to) const {
        icon->xScale = from;
        icon->yScale = from;
        play_.timeline.to(icon, {.time = time,
                                 .delay = look_.timing.delay,
                                 .x = spec_.to.x,
                                 .y = spec_.to.y,
                                 .alpha = fadedAlpha,
                                 .xScale = to,
                                 .yScale = to,
                                 .onComplete = landing(icon)});
    }

    void popAndReturn(const Handle<Node>& icon, Millis time) const {
        // Built first and copied into the first leg's callback, as it starts only when that leg
        // ends. Each leg takes `time`, so the second icon of a 125ms unit needs 250ms each way,
        // besides the delays.
        const Transition back{.time = time,
                              .delay = look_.timing.delay,
                              .x = spec_.from.x,
                              .y = spec_.from.y,
                              .alpha = returningAlpha,
                              .onComplete = landing(icon)};
        play_.timeline.to(
            icon, way(time, firstLegDelay(), [&timeline = play_.timeline, icon, back] { timeline.to(icon, back); }));
    }

    void growAndFly(const Handle<Node>& icon, Millis time) const {
        // Growth ends 25ms before the flight starts: a delay of 100ms gives 75ms of growth. A
        // delay of 25ms or less gives none, as a negative time is cut to 0.
        const Millis growing = std::max<Millis>(look_.timing.delay - restBeforeFlying, 0ms);
        // The start scale set by makeIcon is not mirrored, so the sign goes in here; otherwise a
        // flipped icon would turn over on its way to the mirrored end scale.
        icon->xScale = seedScale * mirror();
        icon->yScale = seedScale;
        play_.timeline.to(icon,
                          {.time = growing, .xScale = look_.scales.start * mirror(), .yScale = look_.scales.start});
        play_.timeline.to(icon, way(time, look_.timing.delay, landing(icon, spec_.callback)));
    }

    // This style needs spec.caster. The landing puts the caster back on frame 1, so once the game
    // is over that step is left out.
    void hurl(const Handle<Node>& icon, Millis time) const {
        const Handle<Actor> caster = spec_.caster;
        caster->setSequence("act");
        caster->play();
        Transition flight = way(time, look_.timing.delay, landing(icon, [caster] { caster->setFrame(1); }));
        flight.alpha = splashingAlpha;
        play_.timeline.to(icon, flight);
        splash();
    }

    // Bursts at the throw, not at the landing, and wherever "E20" was last put, as nothing here
    // moves it.
    void splash() const {
        play_.particles.attach("E20", "melon1", {.rate = 8});
        play_.particles.attach("E20", "melon2", {.rate = 3});
        play_.particles.emitter("E20")->start(true);
    }

    Play& play_;
    CastSpec spec_;
    IconLook look_;
};

} // namespace

void Cast(Play& play, const CastSpec& spec) {
    Flight flight(play, spec);
    for (int number = 1; number <= spec.oNum; ++number)
        flight.launch(number);
}

// The coin counts when the returned callback runs, not when it is made. The callback refers to
// `play`, which must outlive it.
Callback addcoin(Play& play) {
    return [&play] { ++play.GM.cur_currency.coins; };
}

Callback addtoken(Play& play) {
    return [&play] {
        ++play.GM.cur_currency.tokens;
        play.platform.audio.play(play.taud["gem1"], {.channel = landingChannel});
    };
}

} // namespace qdl
