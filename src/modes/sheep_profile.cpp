#include "modes/sheep_profile.hpp"

#include "framework/game_flow.hpp"
#include "framework/maps/level_map.hpp"
#include "framework/rewards/rewards.hpp"
#include "gameplay/play.hpp"
#include "modes/mode_table.hpp"
#include "modes/sheep_icons.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/play_sheets.hpp"
#include "services/particles/particle_kinds.hpp"

namespace qdl {
namespace {

/// From the end of a game to the next screen: time to see the crash, and for a bonus to land.
constexpr Millis handOverTime = 2500ms;

/// The loose sheep and the wolves stand still during a pause, as the player does.
constexpr std::array stillInPause{lists::sheep, lists::wolf};

/// The play scene's words, and the race's when it is won.
constexpr HudWords sheepWords = [] {
    HudWords words = playSceneWords;
    words.goal = "Goal!!";
    return words;
}();

void recordResult(Play& play) {
    const int score = play.mode().handedOverScore();
    play.context.saveBox.progress().tlvscore.raise(play.request.mode, play.request.level, score);
    play.globals.score = score;
    play.globals.gptimer = play.gpState.Timer / framesPerSecond;
}

/// An arcade game has no score, and has paid its prizes already.
void activategameover(Play& play) {
    const GameModel& GM = play.GM;
    if (!GM.isArcadeON)
        recordResult(play);
    const std::string next = GM.isArcadeON ? GM.scnmnu : GM.scngov;
    play.timeline.after(play, handOverTime, [&context = play.context, next] { crossFadeTo(context, next); });
}

void refund(const Context& context) {
    if (context.GM.isArcadeON)
        payReward(context, {Currency::token, ArcadeChoice::arcadePrice});
}

} // namespace

const PlayProfile sheepProfile{
    .modes = sheepModeTable(),
    .objectKinds = sheepObjectKinds(),
    .spawnTags = sheepSpawnTags(),
    .stillInPause = stillInPause,
    .mainCharacterSheet = "_chr",
    .playerLooks = playerLooks,
    .particleTypes = playSceneParticles,
    .particleSheets = sheepParticleSheets,
    .hudWords = sheepWords,
    .hudCells = playHudCells,
    .layers = {.decoration = 2,
               .walls = 3,
               .sprites = 4,
               .raised = 5,
               .upperProps = 6,
               .propMarkers = 7,
               .spawnMarkers = 8,
               .checkpoints = 9},
    .sequences = {.walk = {"mv"}, .eat = {"et"}, .hit = {"ht"}, .sleep = {"sl"}, .jump = {"jp"}, .fall = {"fl"}},
    .caster = {.customDelay = 480ms, .firstLegWaits = false},
    .iconLook = sheepIconLook,
    .tileSetImages = themedTileSets,
    .activategameover = activategameover,
    .refund = refund,
};

} // namespace qdl
