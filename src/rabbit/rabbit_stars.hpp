#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "gameplay/effects/caster.hpp"
#include "gameplay/state.hpp"
#include "platform/display/handle.hpp"
#include "platform/display/sprite.hpp"
#include "platform/tilemap/map_data.hpp"
#include "rules/harvest/harvest_map.hpp"
#include "rules/harvest/harvest_profile.hpp"

#include <string>

namespace qdl {

class Actor;
class Owner;
class Play;

/// How a star item moves: read from its map object, whose numbers are texts.
struct StarMotion {
    std::string mvPtn = "none"; ///< "arc", "sway", "linear"; anything else circles.
    std::string mvAng = "0";    ///< An angle key.
    std::string mvArc = "0";    ///< An axis key of the arc.
    double mvSpd = 0;           ///< 0 stands still.
    std::string mvCmdON;        ///< Turns at "cmdmv" marks; "counter" ignores one that would send it back.
    int lifeTime = -1;          ///< Frames left; -1 for ever.
    int cntCmd = 45;            ///< Frames since its last turn.
};

/// A star item: a whole star (set 1), a shard (2) or a piece (3).
struct StarItem {
    Handle<Actor> actor;
    int set = 1;
    StarMotion motion;
};

/// The stars of a harvest level: items that lie or move on the map, shards that add up, and star-dot groups that
/// leave a whole star when the rabbit eats all of a group's dots in one run.
class RabbitStars {
public:
    RabbitStars(Play& play, Owner& owner, HarvestData& data, const HarvestProfile& harvest);

    /// Makes the items of the map's objects "starPerfect", "starShard" and "starPiece".
    void placeItems();
    /// The HUD's three stars, beside the pause button.
    void addIcons();

    /// Once a playing frame, before the pick-up.
    void moveItems();
    /// Takes the items on `cell`; `sucked` ones fly to the collector.
    void getStar(Actor& collector, Cell cell, bool sucked = false);
    /// Cancels a lit group whose run has ended, and completes one whose dots are all eaten.
    void checkStarDots(int group);

    /// The rabbit has eaten a head or a dot of `group`, whose picture is `eaten`.
    void onHeadEaten(int group, const SheetCell& eaten);
    void onDotEaten(int group, const SheetCell& eaten);

    /// The actors of the items in play.
    const Actors& stars() const { return stars_; }

private:
    void addStar();
    void addShards(int shards, Vec2 at);
    /// The picture of a tile of the item set, which the heads and dots are.
    SheetCell itemIcon(int tile) const;
    Vec2 inCameraLayer(Cell cell) const;
    void fade(const SheetCell& icon, Vec2 at, CastStyle style, IconTiming timing) const;
    void fly(const SheetCell& icon, Vec2 from, Vec2 to, IconTiming timing) const;
    void makeItem(Cell cell, int set, StarMotion motion = {});
    void moveItem(StarItem& item, double sine, double cosine);
    void turnItem(StarItem& item);
    void removeItem(Actor& actor);

    Play& play_;
    Owner& owner_;
    HarvestData& data_;
    const HarvestProfile& harvest_;
    const HarvestLayers& layers_;
    std::vector<StarItem> items_; ///< Those in play, in the order in which they were made.
    Actors stars_;                ///< Their actors, the list that their kind joins.
    std::vector<Handle<Sprite>> icons_;
};

} // namespace qdl
