/*
 * Runs the stars of a harvest level, from the map's objects to the lit icons of the HUD.
 * placeItems turns objects into items with a motion, moveItems carries them along, and getStar
 * takes those on a cell and scores them as stars or shards. Star-dot groups go another way: their
 * heads are tiles of the crops layer, and a completed group drops a star item that getStar can
 * take. Both ways of scoring meet in addStar, which needs the icons that addIcons made.
 */
#include "rabbit/rabbit_stars.hpp"

#include "framework/ui/button.hpp"
#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"
#include "gameplay/actors/factory.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/play.hpp"
#include "platform/base/parse_number.hpp"
#include "rabbit/rabbit_objects.hpp"
#include "rabbit/rabbit_sheets.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace qdl {
namespace {

// Five shards of 4 or twenty pieces of 1 make a star, and the two kinds add up in one sum.
constexpr int shardsPerStar = 20;
constexpr int shardWorth = 4;
constexpr int pieceWorth = 1;
// A multiple of 360, so the sine and cosine run on smoothly where the remainder wraps to 0.
constexpr int phaseDegrees = 720;
constexpr double pace = 1.1;            ///< Points a frame for each unit of speed and of the motion's vector.
constexpr double fadePerFrame = 0.0025; ///< Of the alpha, for each frame of life left.
constexpr int framesBetweenTurns = 45;
constexpr Millis centringTime = 240ms; ///< For each unit of speed.
/// A linear star moves 1.1 x 6 x 6 = 39.6 points a frame at this speed: less than a cell, so that it meets every mark
/// that turns it. A map's speed outside 0 to this is brought inside, and one that is no number stands still.
constexpr double fastestStar = 6;
constexpr double iconPitch = 32;
constexpr Vec2 iconStart{22, 24}; ///< From the pause button's offsets.
constexpr double iconScale = 0.9;
constexpr double litScale = 1; ///< Where a won star settles, a little larger than one still to win.
constexpr double burstScale = 2;
constexpr Millis lightingTime = 250ms;
constexpr Millis fadeTime = 500ms;
constexpr double suckedRise = 12; ///< Points above its cell from which a sucked-in star sets off.
constexpr IconScales suckedScales{1.2, 0.6};
constexpr Millis suckedTime = 125ms;

// A group's pictures fly from the rabbit to its far head and light it there; spent heads shrink away. Flights set off
// at once.
constexpr IconScales toHeadScales{1.2, 0.45};
constexpr IconTiming headToHead{250ms};
// The second time equals the flight time of headToHead, so that the head swells as the picture
// arrives: change the two together.
constexpr IconTiming headLit{fadeTime, 250ms};
constexpr IconTiming dotToHead{500ms};
constexpr IconTiming dotLands{fadeTime, 500ms};
constexpr IconTiming headSpent{1000ms};
constexpr IconTiming runEnded{fadeTime};
constexpr IconTiming groupDone{fadeTime, 500ms};

struct Pair {
    double x;
    double y;
};

// The y axis points down, so "90" is up. The vectors are not of unit length: a star at "45" covers
// about 1.41 times the distance of one at "0".
const std::map<std::string, Pair, std::less<>> tabStarDir{
    {"0", {1, 0}},     {"30", {1, -0.5}},   {"45", {1, -1}},  {"60", {0.5, -1}},  {"90", {0, -1}},  {"120", {-0.5, -1}},
    {"135", {-1, -1}}, {"150", {-1, -0.5}}, {"180", {-1, 0}}, {"210", {-1, 0.5}}, {"225", {-1, 1}}, {"240", {-0.5, 1}},
    {"270", {0, 1}},   {"300", {0.5, 1}},   {"315", {1, 1}},  {"330", {1, 0.5}},  {"360", {1, 0}},
};
// The keys are texts because "-0" must differ from "0". A minus flips one of the two signs, which
// makes the star go round the other way: "90" is {1, 1}, "-90" is {-1, 1}.
const std::map<std::string, Pair, std::less<>> tabStarSign{
    {"0", {-1, 1}},   {"90", {1, 1}},   {"180", {1, -1}}, {"270", {-1, -1}}, {"360", {-1, 1}},
    {"-0", {-1, -1}}, {"-90", {-1, 1}}, {"-180", {1, 1}}, {"-270", {1, -1}},
};
/// Whether the sine drives x, by arc key; otherwise the cosine does, and the sine drives y.
const std::map<std::string, bool, std::less<>> tabStarAxis{
    {"0", true}, {"90", false}, {"180", true}, {"270", false}, {"360", true},
};

// std::less<> lets a string_view be looked up without building a string. The fallback covers keys
// that isKnown has not checked, such as an angle picked up from a mark.
template <class Value>
Value lookUp(const std::map<std::string, Value, std::less<>>& table, std::string_view key, Value otherwise) {
    const auto found = table.find(key);
    return found == table.end() ? otherwise : found->second;
}

double cutToThousandths(double value) {
    // floor cuts downwards on both sides of zero: 0.7071 becomes 0.707, and -0.7071 becomes
    // -0.708.
    return std::floor(value * 1000) / 1000;
}

/// The angle key of a turn mark's direction.
std::optional<std::string> angleOf(std::string_view command) {
    static const std::map<std::string, std::string, std::less<>> angles{
        {"r", "0"}, {"u", "90"}, {"l", "180"}, {"d", "270"}};
    const auto found = angles.find(command);
    // With any other command the caller gets nothing, and the star keeps its heading.
    return found == angles.end() ? std::nullopt : std::optional(found->second);
}

// Knows just the four straight headings; a star on a slant such as "45" is not going backwards for
// any command.
bool isBackwards(std::string_view command, std::string_view angle) {
    return (command == "l" && (angle == "0" || angle == "360")) || (command == "d" && angle == "90") ||
           (command == "r" && angle == "180") || (command == "u" && angle == "270");
}

StarMotion motionOf(const Properties& properties) {
    StarMotion motion;
    // A property that the map object lacks leaves the default of StarMotion in place.
    const auto text = [&](std::string_view key, std::string& field) {
        if (const auto value = properties.text(key))
            field = *value;
    };
    text("mvPtn", motion.mvPtn);
    text("mvAng", motion.mvAng);
    text("mvArc", motion.mvArc);
    text("mvCmdON", motion.mvCmdON);
    if (const auto speed = properties.text("mvSpd"))
        motion.mvSpd = std::clamp(toNumber<double>(*speed).value_or(0), 0.0, fastestStar);
    motion.lifeTime = properties.whole("lifeTime").value_or(motion.lifeTime);
    return motion;
}

/// Whether the keys of a motion name rows of the tables that its pattern reads.
bool isKnown(const StarMotion& motion) {
    // An arc needs both keys, and its angles are those of tabStarSign: "45" is good for a linear
    // star but not for an arc.
    if (motion.mvPtn == "arc")
        return tabStarSign.contains(motion.mvAng) && tabStarAxis.contains(motion.mvArc);
    if (motion.mvPtn == "sway" || motion.mvPtn == "linear")
        return tabStarDir.contains(motion.mvAng);
    // A circling star reads neither key, so whatever they hold does no harm.
    return true;
}

} // namespace

// Keeps references, with layers_ pointing into the profile, so the arguments must outlive this
// object.
RabbitStars::RabbitStars(Play& play, Owner& owner, HarvestData& data, const HarvestProfile& harvest)
    : play_(play), owner_(owner), data_(data), harvest_(harvest), layers_(harvest.layers) {}

// An object two cells from the left and three from the top lands in cell 3, 3: columns count from
// 1, and a top that lies on the cell's lower edge already gives its row.
void RabbitStars::placeItems() {
    static const std::map<std::string, int, std::less<>> sets{{"starPerfect", 1}, {"starShard", 2}, {"starPiece", 3}};
    for (const MapLayer& layer : play_.tileEngine.data().layers)
        for (const MapObject& object : layer.objects)
            if (const auto set = sets.find(object.name); set != sets.end()) {
                // A star is a point on the bottom left corner of its cell.
                const Cell cell{static_cast<int>(object.box.left / tileBaseSize) + 1,
                                static_cast<int>(object.box.top / tileBaseSize)};
                StarMotion motion = motionOf(object.properties);
                // Compares the map's number with the one that motionOf kept. Text that is no
                // number yields an empty optional, which also differs, so it is reported too; the
                // star is still made.
                if (const auto speed = object.properties.text("mvSpd");
                    speed && toNumber<double>(*speed) != motion.mvSpd)
                    play_.platform.console.print("the star at {} {} has a speed outside 0 to {}", cell.x, cell.y,
                                                 fastestStar);
                if (!isKnown(motion)) {
                    play_.platform.console.print("the star at {} {} has an unknown angle", cell.x, cell.y);
                    // Unlike a wrong speed, an unknown key leaves the star out of the level.
                    continue;
                }
                makeItem(cell, set->second, std::move(motion));
            }
}

void RabbitStars::addIcons() {
    const GameModel& GM = play_.GM;
    const Screen& screen = play_.screen;
    // Counting from 1 puts the first icon 22 + 32 = 54 points from the offset. The order matters:
    // addStar finds the icon of star n at position n - 1.
    for (int index = 1; index <= FamilyProgress::mostStars; ++index) {
        const Vec2 at{screen.DL + GM.uipasox + iconStart.x + iconPitch * index, screen.DT + GM.uipasoy + iconStart.y};
        // A button without an action, so that a touch meant for a star does not start a swipe under it.
        icons_.push_back(genButtonQDL(play_.context, play_.dispGroups.HUD, theme::starInPlay,
                                      {.at = at, .scale = iconScale, .animation = {.count = 2}}));
    }
}

void RabbitStars::makeItem(Cell cell, int set, StarMotion motion) {
    auto actor = genMapObject(play_, kinds::item_star, cell, {.set = set, .list = &stars_});
    // May move the whole list in memory, so no reference to a StarItem may be kept across a call
    // of makeItem.
    items_.push_back({actor, set, std::move(motion)});
}

void RabbitStars::moveItems() {
    // One phase serves the whole list, so stars with the same pattern and keys swing in step. A
    // Timer of 90 gives sine 1 and cosine 0.
    const double phase = (play_.gpState.Timer % phaseDegrees) * std::numbers::pi / 180;
    const double sine = cutToThousandths(std::sin(phase));
    const double cosine = cutToThousandths(std::cos(phase));
    // An item whose life ends leaves the list: the walk takes the list as it is at each turn.
    for (std::size_t index = 0; index < items_.size();) {
        StarItem& item = items_[index];
        // While an item is being centred by turnItem it is passed over, so its life and its count
        // of frames since the last turn stand still too.
        if (!item.actor || item.actor->isMoving()) {
            ++index;
            continue;
        }
        moveItem(item, sine, cosine);
        // Only exactly 0 ends a life, so the default of -1 lasts for ever. The index stays put
        // after a removal, because the next item has slid into its place.
        if (item.motion.lifeTime == 0)
            removeItem(*item.actor);
        else
            ++index;
    }
}

void RabbitStars::moveItem(StarItem& item, double sine, double cosine) {
    StarMotion& motion = item.motion;
    Actor& actor = *item.actor;
    // Starts at 45 and is raised before turnItem compares it, so a new star may turn on its very
    // first frame.
    ++motion.cntCmd;
    // The plain circle, kept when no pattern below matches: it sets off downwards at phase 0 and
    // heads right at phase 90.
    Pair velocity{sine, cosine};
    if (motion.mvPtn == "arc") {
        const Pair sign = lookUp(tabStarSign, motion.mvAng, Pair{1, 1});
        const bool sineOnX = lookUp(tabStarAxis, motion.mvArc, true);
        velocity = {(sineOnX ? sine : cosine) * sign.x, (sineOnX ? cosine : sine) * sign.y};
    } else if (motion.mvPtn == "sway") {
        const Pair way = lookUp(tabStarDir, motion.mvAng, Pair{0, 0});
        // The cosine drives both axes, so the star swings to and fro along a straight line.
        velocity = {cosine * way.x, cosine * way.y};
    } else if (motion.mvPtn == "linear") {
        const Pair way = lookUp(tabStarDir, motion.mvAng, Pair{0, 0});
        // Comes after `way` was read: a new heading from "starAngle" takes effect on the next
        // frame.
        turnItem(item);
        // The speed counts twice, here and in the step below: at speed 2 a star heading "0" moves
        // 1.1 * 2 * 2 = 4.4 points.
        velocity = {motion.mvSpd * way.x, motion.mvSpd * way.y};
    }
    // Asked again because turnItem may just have started a centring move, which this step would
    // push off course.
    if (!actor.isMoving()) {
        actor.x += velocity.x * pace * motion.mvSpd;
        actor.y += velocity.y * pace * motion.mvSpd;
    }
    if (motion.lifeTime > 0) {
        // Opaque down to 400 frames left, then fading evenly: 100 frames left give an alpha of
        // 0.25.
        actor.alpha = std::min(1.0, motion.lifeTime * fadePerFrame);
        --motion.lifeTime;
    }
}

void RabbitStars::turnItem(StarItem& item) {
    StarMotion& motion = item.motion;
    Actor& actor = *item.actor;
    const Properties* marks = play_.tileEngine.propertiesAt(actor.cell(), layers_.pairs);
    if (!marks || marks->empty() || motion.cntCmd <= framesBetweenTurns)
        return;
    // Any properties on the cell restart the wait, even when no turn comes of them, so the next
    // mark is heeded 46 frames later at the earliest.
    motion.cntCmd = 0;
    if (const auto angle = marks->text("starAngle")) {
        // Not checked against the table: an unknown angle makes lookUp return {0, 0}, and the star
        // stops where it is.
        motion.mvAng = *angle;
        return;
    }
    const auto command = marks->text("cmdmv");
    if (!command || motion.mvCmdON.empty())
        return;
    const auto angle = angleOf(*command);
    // A "counter" star heading "0" passes over a mark "l"; with any other text in mvCmdON it would
    // turn round.
    if (!angle || (motion.mvCmdON == "counter" && isBackwards(*command, motion.mvAng)))
        return;
    motion.mvAng = *angle;
    // Brings the star onto the cell before it goes on, so that it leaves along the new line. At
    // speed 2 this takes 480 ms.
    actor.moveTo(actor.cell(), {.time = centringTime * motion.mvSpd});
}

void RabbitStars::getStar(Actor& collector, Cell cell, bool sucked) {
    for (std::size_t index = 0; index < items_.size();) {
        StarItem& item = items_[index];
        if (!item.actor || item.actor->cell() != cell) {
            ++index;
            continue;
        }
        // Taken before the removal, since the effects below need the place where the star was.
        const Vec2 at = play_.inCameraLayer(*item.actor);
        if (item.set == 1)
            addStar();
        else
            addShards(item.set == 2 ? shardWorth : pieceWorth, at);
        play_.taud.playAny("swipe");
        const SheetCell icon = rabbit::starIcon(item.set);
        if (sucked) {
            Cast(play_, {.oType = CastStyle::popFollow,
                         .custom = icon,
                         .from = inCameraLayer(cell) - Vec2{0, suckedRise},
                         .to = play_.inCameraLayer(collector),
                         .scl = suckedScales,
                         .trns = IconTiming{suckedTime}});
            play_.taud.playAny("swipe");
        } else
            fade(icon, at, CastStyle::expandFade, IconTiming{fadeTime});
        // Erases the entry behind `item`, which must not be read afterwards; the index then
        // already points at the next one.
        removeItem(*item.actor);
    }
}

// Takes the actor out of both lists at once, so no later walk meets it, and marks it with
// isRemoving. Entries are compared by address, after a test that skips empty handles.
void RabbitStars::removeItem(Actor& actor) {
    actor.isVisible = false;
    actor.p.isRemoving = true;
    std::erase_if(items_, [&actor](const StarItem& item) { return item.actor && &*item.actor == &actor; });
    std::erase_if(stars_, [&actor](const auto& star) { return star && &*star == &actor; });
}

/// The HUD has three stars, and no level is worth more.
void RabbitStars::addStar() {
    int& stars = play_.gpState.curStar;
    // A star beyond the limit changes nothing here, though getStar still takes the item and shows
    // its effect.
    if (stars >= FamilyProgress::mostStars)
        return;
    ++stars;
    // `at` throws if addIcons has not run, rather than reading past the list.
    Sprite& icon = *icons_.at(static_cast<std::size_t>(stars - 1));
    icon.setFrame(2);
    // Starts faint, swells to twice its size in 250 ms, then settles at litScale in another 250
    // ms.
    icon.alpha = 0.25;
    play_.timeline.to(
        handleOf(icon),
        {.time = lightingTime, .alpha = 0.75, .xScale = burstScale, .yScale = burstScale, .onComplete = [this, &icon] {
             play_.timeline.to(handleOf(icon),
                               {.time = lightingTime, .alpha = 1, .xScale = litScale, .yScale = litScale});
         }});
}

void RabbitStars::addShards(int shards, Vec2 at) {
    int& gathered = play_.gpState.curStarShard;
    gathered += shards;
    if (gathered < shardsPerStar)
        return;
    // The rest is carried over: 18 gathered and a shard of 4 make 22, which is one star and 2
    // left. One subtraction is enough, as a call adds at most 4.
    gathered -= shardsPerStar;
    addStar();
    fade(rabbit::starIcon(rabbit::star_set::perfect), at, CastStyle::expandFade, IconTiming{fadeTime});
    play_.taud.playAny("swipe");
}

SheetCell RabbitStars::itemIcon(int tile) const {
    // firstItemTile itself is offset 0, and inFile takes the picture from the items image of the
    // level's own tile set.
    return harvest_.specialCrops.plus(tile - harvest_.tiles.firstItemTile).inFile(play_.request.tileSet.items);
}

Vec2 RabbitStars::inCameraLayer(Cell cell) const {
    return play_.inCameraLayer(play_.tileEngine.cellToScreen(cell));
}

void RabbitStars::fade(const SheetCell& icon, Vec2 at, CastStyle style, IconTiming timing) const {
    // Both ends are the same point, so the picture changes without travelling.
    Cast(play_, {.oType = style, .custom = icon, .from = at, .to = at, .trns = timing});
}

void RabbitStars::fly(const SheetCell& icon, Vec2 from, Vec2 to, IconTiming timing) const {
    Cast(play_,
         {.oType = CastStyle::popFollow, .custom = icon, .from = from, .to = to, .scl = toHeadScales, .trns = timing});
}

void RabbitStars::onHeadEaten(int group, const SheetCell& eaten) {
    // Groups count from 1 and the vector from 0; `at` throws for a number outside the list.
    StarGroup& stars = data_.stars.at(static_cast<std::size_t>(group - 1));
    if (stars.heads.empty())
        return;
    const Cell far = stars.heads.front();
    TileMap& map = play_.tileEngine;
    const int idle = map.tileAt(far, layers_.crops);
    fly(itemIcon(idle), play_.inCameraLayer(play_.player()), inCameraLayer(far), headToHead);
    // A head has three tiles in a row: idle, lit (+1) and spent or completed (+2). The other
    // methods count on this order. The group's state is not changed here.
    map.setTile(far, layers_.crops, idle + 1);
    fade(eaten.plus(1), inCameraLayer(far), CastStyle::expandFade, headLit);
}

void RabbitStars::onDotEaten(int group, const SheetCell& eaten) {
    StarGroup& stars = data_.stars.at(static_cast<std::size_t>(group - 1));
    const Vec2 rabbit = play_.inCameraLayer(play_.player());
    switch (stars.state) {
    case StarGroupState::activated:
        if (!stars.heads.empty()) {
            const Vec2 far = inCameraLayer(stars.heads.front());
            fly(eaten, rabbit, far, dotToHead);
            fade(eaten, far, CastStyle::expandFade, dotLands); // It swells into the head where it lands.
        }
        play_.taud.playAny("swipe");
        break;
    case StarGroupState::finished: fade(eaten, rabbit, CastStyle::expandFade, IconTiming{fadeTime}); break;
    case StarGroupState::inactivated: {
        // Eaten out of turn: the group is spent, and so is any run that was going on.
        stars.state = StarGroupState::finished;
        TileMap& map = play_.tileEngine;
        for (const Cell head : stars.heads) {
            // The heads are still idle in this state, hence + 2: an idle tile 5 becomes 7.
            const int spent = map.tileAt(head, layers_.crops) + 2;
            map.setTile(head, layers_.crops, spent);
            fade(itemIcon(spent), inCameraLayer(head), CastStyle::thrinkFade, headSpent);
        }
        // A combo of 0 is also what makes checkStarDots cancel another group that is lit.
        play_.gpState.curCombo = 0;
        break;
    }
    }
}

void RabbitStars::checkStarDots(int group) {
    StarGroup& stars = data_.stars.at(static_cast<std::size_t>(group - 1));
    // Once a group is finished, further calls end here, so it can neither pay out twice nor lower
    // nCrops again.
    if (stars.state != StarGroupState::activated || stars.heads.empty())
        return;
    TileMap& map = play_.tileEngine;
    const Cell far = stars.heads.front();
    const int lit = map.tileAt(far, layers_.crops);
    // Tested before the count of dots, so a run that has ended cancels the group even if its last
    // dot was eaten.
    if (play_.gpState.curCombo == 0) {
        map.setTile(far, layers_.crops, 0);
        // The far head leaves the map uneaten, so the number of crops drops with it.
        --data_.nCrops;
        stars.state = StarGroupState::finished;
        fade(itemIcon(lit + 1), inCameraLayer(far), CastStyle::thrinkFade, runEnded);
    } else if (stars.got == static_cast<int>(stars.dots.size())) {
        map.setTile(far, layers_.crops, lit + 1);
        stars.state = StarGroupState::finished;
        fade(itemIcon(lit + 1), inCameraLayer(far), CastStyle::expandFade, groupDone);
        // The default motion has speed 0 and no end of life, so the star waits on the head's cell
        // until it is taken.
        makeItem(far, 1);
    }
}

} // namespace qdl
