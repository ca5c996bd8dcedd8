/*
 * Keeps the hunted sheep coming, acting and being scored. Each frame first runs one respawn
 * counter per kind and then gives part of the herd a turn, in which a sheep is scored, dropped, or
 * handed to its `Prey` mind. The score sets the hunt level, which in turn sets how many sheep may
 * come, how fast they step and how well they see. `setUp` must run after the map is laid, because
 * it collects the respawn cells once and keeps them.
 */
#include "modes/fields/herd.hpp"

#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/scoring.hpp"
#include "gameplay/play.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/span.hpp"

#include <algorithm>
#include <optional>

namespace qdl {
namespace {

constexpr int framesBetweenTurns = 3;
constexpr int SheepEliteScore = 7;           ///< Points.
constexpr int SheepEliteCombo = 3;           ///< Combo steps, each with a reward check.
constexpr double SheepPanicChargeRate = 0.1; ///< The share of new ordinary sheep that will charge.
constexpr Span turnsUntilSleep{46, 165};

struct KindRow {
    std::string_view mark; ///< The `respawn` of the cells on which it comes.
    int cdTabRespawn = 0;  ///< Frames between two of them.
    Millis SheepSpeedBase; ///< The step time is this,
    Millis SheepSpeedAdd;  ///< and this for each level.
};

// Ordinary sheep leave the switch and take the row at the end, so the function returns a value on
// every path.
constexpr KindRow rowOf(PreyKind kind) {
    switch (kind) {
    case PreyKind::elite: return {"sheep", 120, 250ms, -3ms};
    case PreyKind::bomb: return {"bomb", 300, 600ms, -20ms};
    case PreyKind::ordinary: break;
    }
    return {"sheep", 30, 400ms, -8ms};
}

ObjectSpec looksOf(const Play& play, PreyKind kind) {
    switch (kind) {
    case PreyKind::elite: return {.set = sheep_set::yellow};
    case PreyKind::bomb: return {.set = sheep_set::bomb};
    case PreyKind::ordinary: break;
    }
    return mainCharacter(play);
}

std::optional<BombSize> bombOf(PreyKind kind) {
    return kind == PreyKind::bomb ? std::optional{BombSize::bombL} : std::nullopt;
}

// The kind is not stored on its own but read back from the sprite set that `looksOf` gave the
// sheep. A new kind needs a set of its own, or it would count as ordinary.
PreyKind kindOf(const Actor& sheep) {
    switch (sheep.p.pattern) {
    case sheep_set::yellow: return PreyKind::elite;
    case sheep_set::bomb: return PreyKind::bomb;
    default: return PreyKind::ordinary;
    }
}

bool hasRoomFor(PreyKind kind, const Actors& herd, const HuntLevel& level) {
    return std::ranges::count(herd, kind, [](const auto& sheep) { return kindOf(*sheep); }) < level.limit(kind);
}

void drawTemper(Prey& mind, const HuntLevel& level, Random& random) {
    mind.willCharge = random.chance(SheepPanicChargeRate);
    if (random.chance(level.sleepRate))
        mind.cntSleep = turnsUntilSleep.draw(random);
}

void popUpPoints(FloatingText& text, int points) {
    text.setText("+" + std::to_string(points));
    text.elastic();
    text.activate();
}

} // namespace

void Herd::setUp(const std::vector<Cell>& openCells) {
    for (const PreyKind kind : preyKinds)
        sourceOf(kind).cells = findTiles(play_.tileEngine, {"respawn", rowOf(kind).mark, play_.layers.spawnMarkers});
    for (int count = 0; count < play_.tuning.TabStartSheep; ++count)
        make(PreyKind::ordinary, play_.random.pick(openCells));
}

/// The sheep take their turns in shifts, a third of them in each frame.
void Herd::update(std::optional<Cell> threat) {
    // Read once, before the turns, so points scored in this frame raise the level from the next
    // frame on.
    const HuntLevel& level = huntLevel(play_.gpState.curScore);
    for (const PreyKind kind : preyKinds)
        respawn(kind, level);
    int shift = play_.gpState.curFrame;
    // The loop runs over a copy, since sheep are erased from the real list on the way. With
    // `curFrame` at 7 the shift counts 8, 9, 10, so the second sheep acts; at 8 it is the first,
    // and at 9 the third.
    for (const auto& sheep : Actors(play_.pool[lists::sheep]))
        if (++shift % framesBetweenTurns == 0 && !takeTurn(*sheep, level, threat)) {
            std::erase(play_.pool[lists::sheep], sheep);
            objFadeOut(play_, *sheep);
        }
}

Actor& Herd::make(PreyKind kind, Cell cell) {
    Actor& sheep = *genSheep(play_, cell, looksOf(play_, kind), bombOf(kind));
    sheep.p.mvspd = rowOf(kind).SheepSpeedBase;
    return sheep;
}

void Herd::respawn(PreyKind kind, const HuntLevel& level) {
    Source& source = sourceOf(kind);
    // With a wait of 30, the counter passes through 0 to 29 on thirty calls that return here, and
    // the next call is due.
    if (source.cntTabRespawn++ < rowOf(kind).cdTabRespawn)
        return;
    // Reset before the checks below, so a kind that is due but has no cell or no room waits its
    // full time again.
    source.cntTabRespawn = 0;
    if (source.cells.empty() || !hasRoomFor(kind, play_.pool[lists::sheep], level))
        return;
    Actor& sheep = make(kind, play_.random.pick(source.cells));
    // An ordinary sheep that comes at level 5 steps in 400 - 5 * 8 = 360 ms. The first sheep, made
    // by `setUp`, keep the base time and draw no temper.
    sheep.p.mvspd += rowOf(kind).SheepSpeedAdd * level.number;
    objFadeIn(play_, sheep);
    if (kind == PreyKind::ordinary)
        drawTemper(minds_[sheep], level, play_.random);
}

bool Herd::takeTurn(Actor& sheep, const HuntLevel& level, std::optional<Cell> threat) {
    objUpdate(sheep.p, play_.random);
    // Scoring comes before removal: even if both flags are up, the sheep is scored on this turn
    // and leaves on a later one. `isScored` keeps the points from being given twice. Bomb sheep
    // are told of no threat, so they never panic.
    if (sheep.p.isEaten && !sheep.p.isScored)
        score(sheep);
    else if (sheep.p.isRemoving)
        return false;
    else
        minds_[sheep].act({play_, sheep, level, kindOf(sheep) == PreyKind::bomb ? std::nullopt : threat});
    return true;
}

void Herd::score(Actor& sheep) {
    const bool isElite = kindOf(sheep) == PreyKind::elite;
    sheep.p.isScored = true;
    play_.gpState.curScore += isElite ? SheepEliteScore : 1;
    play_.taud.play(isElite ? "gem1" : "score");
    // An elite sheep adds 7 points at once but moves the combo on by 3 steps, with the reward
    // looked at before each of them.
    for (int step = 0; step < (isElite ? SheepEliteCombo : 1); ++step) {
        rewardCheck(play_, play_.player());
        comboStep(play_);
    }
    if (isElite)
        popUpPoints(*play_.hudTexts.textPopUp, SheepEliteScore);
}

} // namespace qdl
