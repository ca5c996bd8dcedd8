/*
 * Gathers the constants that steer the rabbit's play into two profiles. rabbitProfile serves the
 * play scene with modes, object kinds, layers and what follows a lost run; rabbitHarvestProfile is
 * what RabbitHarvest hands to its base class, with the tiles, crops and intruders of the rules.
 * Both name some of the same map layers and use one set of sequences, so a change to the map's
 * layers has to reach both.
 */
#include "rabbit/rabbit_profile.hpp"

#include "framework/dialogs/clear_menu.hpp"
#include "gameplay/play.hpp"
#include "rabbit/rabbit_harvest.hpp"
#include "rabbit/rabbit_objects.hpp"
#include "rabbit/rabbit_sheets.hpp"
#include "rabbit/rabbit_tile_sets.hpp"
#include "rules/play_sheets.hpp"
#include "services/particles/particle_kinds.hpp"

#include <array>

namespace qdl {
namespace {

// Shared by Yhix and Yfum; the row of Ygeb differs from it only in its coin rate, 8 instead of 10.
constexpr ModeTuning plannedMode{.world = {.sortResolution = 4}, .TabPopCoinRate = 10, .TabSpeedPlayer = 250ms};

constexpr std::array modes{
    modeRow<RabbitHarvest>(ModeCode::Tbak),
    ModeRow{ModeCode::Yhix, plannedMode, makeMode<Mode>},
    ModeRow{
        ModeCode::Ygeb, {.world = {.sortResolution = 4}, .TabPopCoinRate = 8, .TabSpeedPlayer = 250ms}, makeMode<Mode>},
    ModeRow{ModeCode::Yfum, plannedMode, makeMode<Mode>},
};

/// A run that the rabbit did not survive: the crops left are its score, and the overlay offers another go.
void activategameover(Play& play) {
    // During play rule() keeps curScore at the number of crops left, never below 0: a run lost
    // with 7 on the field has the score 7.
    const int left = play.gpState.curScore;
    play.context.saveBox.progress().tlvscore.raise(play.request.mode, play.request.level, left);
    play.globals.score = left;
    // Timer counts frames, so the division gives seconds.
    play.globals.gptimer = play.gpState.Timer / framesPerSecond;
    // The overlay waits 1500 ms, as it does after a clear, and curStar is read only when it opens.
    // LevelEnd::lost tells genClearMenu() this end from a cleared level.
    play.timeline.after(play, RabbitHarvest::overlayTime,
                        [&play] { genClearMenu(play.context, play.sceneView, play.gpState.curStar, LevelEnd::lost); });
}

void refundNothing(const Context& /*context*/) {}

// The kinds are numbered 1 to 12 in the order of their rows. The groups of three go by sub-level,
// for which the intruder sheet has three blocks of frames: CactusS goes from 410 ms through 325 ms
// to 300 ms. The word at the end is optional, and GhostS, for one, has none.
constexpr auto intruderKinds = std::to_array<IntruderKind>({
    {"CactusS", 1, {410ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Bounce", "Bounce", "Bounce"}},
    {"SlimeS", 2, {400ms, 325ms, 300ms}, {120, 120, 120}, 10, {"Normal", "Normal", "Normal"}, "spitSlime"},
    {"JellyfishS", 3, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander", "FloatApproach", "Wander"}, "Fly"},
    {"GhostS", 4, {600ms, 600ms, 600ms}, {120, 120, 120}, 10, {"Float1D", "Chase", "Chase"}},
    {"OctapusS", 5, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}},
    {"RobotS", 6, {475ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Route", "Route", "Route"}},
    {"PuppetS", 7, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"ChargeWait", "Normal", "Normal"}, "Revive"},
    {"SpiderS", 8, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Normal", "Normal", "Normal"}, "spitWeb"},
    {"FrogS", 9, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Strike", "Strike", "Strike"}},
    {"MouseS", 10, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"Flee", "Normal", "FloatFlee"}, "DropItem"},
    {"BirdS", 11, {400ms, 325ms, 300ms}, {10, 10, 10}, 10, {"FloatWander_Rot", "Float1D_Rot", "OneWay"}, "Fly"},
    {"WolfS", 12, {400ms, 325ms, 300ms}, {240, 10, 10}, 120, {"Dive", "Strike", "Track"}},
});

} // namespace

// Layers 2, 8 and 9 return in rabbitProfile as walls, spawnMarkers and checkpoints, and the
// numbers have to agree. The character sequences include none for sleeping, jumping or falling, so
// these borrow standing, walking and being hit.
const HarvestProfile rabbitHarvestProfile{
    .layers = {.walls = 2, .crops = 4, .spawns = 8, .steers = 9, .pairs = 9, .freeMarks = 9},
    .tiles = {.rotatingArrow = 188,
              .multiCrop = 168,
              .chargeIdle = 181,
              .chargeLit = 182,
              .shieldIdle = 195,
              .shieldLit = 196,
              .jumpIdle = 197,
              .jumpLit = 198,
              .stubs = 294,
              .stubVariants = 4,
              .planted = 1,
              .plantedVariants = 1},
    .words = {.shield = "getShield", .web = "getWeb"},
    .respawn = "rabbit",
    .intruders = intruderKinds,
    .intruderSheet = rabbit::intruderSheet,
    .plainCrops = {"_Tbak_wld", 42, 42, 1, SheetSet::world},
    .specialCrops = {"_Tbak_itm", 42, 42, 1, SheetSet::world},
    .extraItems = {"_itmEX1", 42, 42, 1, SheetSet::gameplay},
    .sequences = {.walk = {"mov"}, .eat = {"eat"}, .hit = {"hit"}, .sleep = {"stn"}, .jump = {"mov"}, .fall = {"hit"}},
    .playsEatingSequence = true,
    .standing = {"stn"},
    .victory = {"vic"},
};

// Has to stay below rabbitHarvestProfile: its sequences are copied from there, and objects of one
// source file are initialised in the order of their definitions.
const PlayProfile rabbitProfile{
    .modes = modes,
    .objectKinds = rabbit::rabbitObjectKinds(),
    .mainCharacterSheet = "_Tbak_chr",
    .playerLooks = playerLooks,
    .particleTypes = playSceneParticles,
    .particleSheets = sheepParticleSheets,
    .hudWords = playSceneWords,
    .hudCells = playHudCells,
    .layers = {.decoration = 3,
               .walls = 2,
               .sprites = 5,
               .raised = 6,
               .upperProps = 7,
               .propMarkers = 3,
               .spawnMarkers = 8,
               .checkpoints = 9},
    .sequences = rabbitHarvestProfile.sequences,
    .caster = {.customDelay = 0ms, .firstLegWaits = true},
    .tileSetImages = rabbit::themedTileSets,
    .activategameover = activategameover,
    .refund = refundNothing,
};

} // namespace qdl
