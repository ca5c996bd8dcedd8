/*
 * Runs one app through a driver, lets the random player act on it, and looks for faults after each
 * act. Console lines arrive while the app is at work; a complaint among them is only noted, and
 * the next `inspect` throws it with the frame, the scene and the buttons in view. Counts of
 * frames, scenes, events and games go to a tally that outlives the sitting.
 */
#include "soak/sitting.hpp"

#include "core/family.hpp"
#include "framework/context.hpp"
#include "framework/event_log.hpp"
#include "platform/base/error.hpp"
#include "soak/outing.hpp"
#include "soak/tally.hpp"
#include "soak/watchdog.hpp"

#include <algorithm>

namespace qdl::soak {
namespace {

constexpr Millis longestStay = 20min;   ///< In one scene, for a player who keeps trying.
constexpr long framesBetweenLooks = 90; ///< Drawing and reading the whole screen cost more than many frames.
constexpr auto complaints =
    std::to_array<std::string_view>({"missing: ", "no such scene", "mapNext not found", "the level cannot be played",
                                     "cannot save", "is damaged", "cannot read"});

bool isOverdrawn(const Purse& purse) {
    return purse.coins < 0 || purse.tokens < 0;
}

} // namespace

Sitting::Sitting(const Outing& outing, Random& whim, Tally& tally, Console::Sink trace)
    : tally_(tally), trace_(std::move(trace)), driver_(outing.launch, overheard(outing.simulation)),
      player_(driver_, whim) {
    // The purse is held both in the game model and in the save box; setting both keeps them in
    // step.
    if (outing.gift)
        driver_.context().GM.cur_currency = driver_.context().saveBox.purse() = *outing.gift;
}

// A move is not cut short, so the sitting may run some frames past the end.
void Sitting::play(long frames) {
    const long end = driver_.frame() + frames;
    while (driver_.frame() < end) {
        move();
        inspect();
    }
}

void Sitting::findWayOn() {
    // Only changes from here on count as a way on.
    const int changes = sceneChanges_;
    const Context& context = driver_.context();
    // Such a prototype is left as a player would leave it: by quitting.
    const bool mayStrand = context.build.family().playMayStrand;
    keepOn([this] { move(); },
           [&] { return sceneChanges_ > changes || (mayStrand && driver_.scene() == context.GM.scngp); },
           "there is no way on");
}

void Sitting::loseInterest() {
    const GameModel& GM = driver_.context().GM;
    // Done at once if no game is running; a pause or arcade play ends the wait as well.
    keepOn([this] { player_.dawdle(); }, [&GM] { return !GM.playing || GM.pausing || GM.isArcadeON; },
           "a game that is hardly played does not end");
}

drive::Simulation Sitting::overheard(drive::Simulation simulation) {
    // The hook keeps `this`, so the sitting must stay at its address while the driver lives.
    simulation.console = [this](std::string_view line) { onConsoleLine(line); };
    return simulation;
}

void Sitting::onConsoleLine(std::string_view line) {
    if (trace_)
        trace_(line);
    // If several lines complain before the next `inspect`, the last one is kept.
    if (std::ranges::any_of(complaints, [line](auto words) { return line.find(words) != std::string_view::npos; }))
        complaint_ = line;
    if (!line.starts_with(eventLinePrefix))
        return;
    const std::string event(line.substr(eventLinePrefix.size()));
    ++tally_.events[event];
    if (event == "game_start") {
        const Context& context = driver_.context();
        // A game is counted under its mode if the family has modes, and under the app's own mode
        // if not.
        const ModeCode mode = context.GM.isArcadeON ? context.GM.ArcadeMode : context.globals.gamemode;
        const bool hasModes = !context.build.family().modes.empty();
        ++tally_.games[std::string(hasModes ? spelling(mode) : spelling(context.build.APP_MODE))];
    }
}

void Sitting::keepOn(const std::function<void()>& act, const std::function<bool()>& isDone, std::string_view fault) {
    const Millis deadline = driver_.platform().now() + longestStay;
    // Asked before the first act, so a goal already met costs no move.
    while (!isDone()) {
        if (driver_.platform().now() > deadline)
            fail(fault);
        act();
        inspect();
    }
}

void Sitting::move() {
    const std::string_view name = player_.makeMove();
    if (trace_)
        trace_(fmt::format("= {}; now frame {} in {}", name, driver_.frame(), driver_.scene()));
}

void Sitting::inspect() {
    feedWatchdog();
    // `exchange` gives the frame of the last look and stores the present one, so from 500 to 530
    // only 30 are added.
    tally_.frames += driver_.frame() - std::exchange(framesCounted_, driver_.frame());
    // A menu that goes straight on to play is a change too, though the scene seen after a move is the same.
    const long visits = driver_.platform().scenes.visits();
    if (scene_ != driver_.scene() || std::exchange(sceneVisits_, visits) != visits) {
        scene_ = driver_.scene();
        ++sceneChanges_;
        ++tally_.scenes[scene_];
    }
    // Stands before the test of `complaint_`, so that what this look brings to light is thrown in
    // the same call.
    if (driver_.frame() >= nextCloseLook_) {
        nextCloseLook_ = driver_.frame() + framesBetweenLooks;
        driver_.platform().stage.draw(picture_);
        std::ignore = driver_.state(); // What it finds missing comes as a console line.
    }
    if (!complaint_.empty())
        fail(complaint_);
    if (isOverdrawn(driver_.context().GM.cur_currency) || isOverdrawn(driver_.context().saveBox.purse()))
        fail("the purse is below 0");
}

void Sitting::fail(std::string_view fault) const {
    std::string buttons;
    for (const drive::SeenButton& button : driver_.buttons())
        buttons += " " + button.name;
    throw Error(fmt::format("{} (frame {} in {}; buttons:{})", fault, driver_.frame(), driver_.scene(), buttons));
}

} // namespace qdl::soak
