/*
 * Checks the actors of a Sandbox game from creation to removal: their sprite sequences, the
 * factory, hits, facing, attached add-ons, fading out and the per-actor tables. The factory gives
 * references to actors that the game owns, so a test that outlasts a removal holds a handle
 * instead. What an actor knows about itself sits in its record p, which the action functions
 * change and the sequence shown follows.
 */
#include "gameplay/actors/actions.hpp"
#include "gameplay/actors/actor_table.hpp"
#include "gameplay/actors/attach.hpp"
#include "gameplay/sandbox.hpp"
#include "modes/sheep_objects.hpp"
#include "modes/sheep_profile.hpp"
#include "modes/sheep_sheets.hpp"

#include <gmock/gmock.h>

namespace qdl {
namespace {

TEST(SpriteSet, FindsEachCharacterOnItsSheet) {
    // Sheet kind, set number, sequence name and the frames expected for it. The same name lies on
    // other frames for another set or kind, and "actrev" must keep its falling order, 32 before
    // 31.
    const struct {
        SheetKind kind;
        int set;
        std::string name;
        std::vector<int> frames;
    } cases[]{
        {SheetKind::yorbel, 4, "mvl", {109, 110, 111}}, {SheetKind::yorbel, 4, "flu", {144}},
        {SheetKind::yorbel, 1, "sld", {21, 22}},        {SheetKind::wolf3d, 3, "mvu", {33, 34, 35}},
        {SheetKind::wolf, 2, "htl", {15, 16}},          {SheetKind::addon_s2h, 2, "etu", {13, 14, 15}},
        {SheetKind::addon_s2w, 3, "mvrfst", {4, 5, 6}}, {SheetKind::kadrip, 16, "actrev", {32, 31}},
    };
    for (const auto& [kind, set, name, frames] : cases) {
        const auto sequences = genSpriteSet(kind, set, sheepProfile.sequences, {});
        const auto found = std::ranges::find(sequences, name, &Sequence::name);
        // Stops here when the name is not there, as the next line reads through the iterator.
        ASSERT_NE(found, sequences.end()) << name;
        EXPECT_EQ(found->frames, frames) << name;
    }
}

TEST(Factory, MakesEveryKindFromASheetThatExists) {
    Sandbox game;
    for (const ObjectKindRow& row : sheepObjectKinds())
        game.make(row.kind, {5, 5}, {.set = 2, .sequence = {"lp1", {59, 60}, 1500ms}});

    EXPECT_THAT(game.driver.state().missing, testing::IsEmpty());
    // Some kinds enter the player pool or the list of NPCs as they are made. A new row in the
    // table that does so changes these counts.
    EXPECT_EQ(game.play.pool.player.size(), 3U);
    EXPECT_EQ(game.play.npcs.size(), 2U);
}

TEST(Factory, GivesSheepTheirPatternAndArmsOnlyTheBombSet) {
    Sandbox game;
    // The pattern depends on more than the set number: set 3 on this sheet gives 7.
    EXPECT_EQ(game.make(kinds::sheep, {5, 5}, {.sheet = "_chr2", .set = 3}).p.pattern, 7);
    // A bomb size is passed here too, but only the bomb set may turn it into a range.
    EXPECT_FALSE(genSheep(game.play, {5, 5}, {.set = sheep_set::yellow}, BombSize::bombL)->p.epldrng);
    EXPECT_EQ(genSheep(game.play, {5, 5}, {.set = sheep_set::bomb}, BombSize::bombM)->p.epldrng, (Cell{2, 2}));
}

TEST(Actor, RecoversOnlyAfterItsCoolDownAndNeverFromAKnockOut) {
    Random random(1);
    ActorRecord hit{.isHitten = true};
    ActorRecord beaten{.hp = 0, .isHitten = true};
    int frames = 0;
    // The limit keeps the loop finite should the hit never wear off. Both records get the same
    // number of updates, so the beaten one has had as much time to recover.
    for (; hit.isHitten && frames < 1000; ++frames) {
        objUpdate(hit, random);
        objUpdate(beaten, random);
    }
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(hit.cdHit), testing::Lt(1000)));
    EXPECT_TRUE(beaten.ko && beaten.isRemoving && beaten.isHitten);
}

TEST(Actor, WithoutAFacingShowsAsDownOrForAnAddOnAsRight) {
    Sandbox game;
    Actor& player = game.make(kinds::player, {5, 5});
    Actor& rider = game.make(kinds::bunnyrider, {5, 5});
    player.p.characterType = characters::playerSheep;
    objHit(game.play, player);
    objSlide(game.play, rider, {});

    // The missing facing is filled in for the picture only. The record stays without one, as the
    // last check shows.
    EXPECT_EQ(player.sequence(), "htd");
    EXPECT_EQ(rider.sequence(), "flr");
    EXPECT_FALSE(player.p.dirFacing);
}

TEST(Attach, AnAddOnRidesItsHostStopsWithItUnlessToldNotToAndGoesWithAKnockOut) {
    for (const bool nonestop : {false, true}) {
        Sandbox game;
        Actor& host = game.make(kinds::player, {5, 5});
        Actor& rider = game.make(kinds::bunnyrider, {8, 8});
        rider.play();
        host.pause();
        // The rider starts elsewhere and playing, so both the seat and the stop must come from
        // this call. With nonestop it plays on beside its paused host.
        objAttach(host, rider, {.offset = {0, -8}, .nonestop = nonestop});
        const Vec2 seat = host.position() + Vec2{0, -8};
        EXPECT_EQ(rider.position(), seat) << nonestop;
        EXPECT_EQ(rider.isPlaying(), nonestop) << nonestop;
        host.p.ko = true;
        // A knocked-out host hides the rider in both cases; nonestop only concerns the animation.
        objAttach(host, rider, {.nonestop = nonestop});
        EXPECT_FALSE(rider.isVisible) << nonestop;
    }
}

TEST(Actor, FadesOffTheMapUnlessTheGameIsOverByThen) {
    Sandbox game;
    // Handles, because they turn empty once their actor is removed, where a reference would
    // dangle.
    const auto sheep = handleOf(game.make(kinds::sheep, {5, 5}));
    const auto wolf = handleOf(game.make(kinds::wlf, {6, 5}));
    objFadeOut(game.play, *sheep);
    objFadeOut(game.play, *wolf);
    game.driver.wait(500ms);
    // The game ends while time is still left for the wolf's fade. It stops at an alpha of 0.1 and
    // stays on the map, but the sheep is gone.
    game.play.endGame();
    game.driver.wait(1600ms);

    EXPECT_FALSE(sheep);
    ASSERT_TRUE(wolf);
    EXPECT_DOUBLE_EQ(wolf->alpha, 0.1);
}

TEST(ActorTable, GivesANewActorAFreshRecordAndKeepsThoseOfTheLiving) {
    Sandbox game;
    ActorTable<int> laps;
    Actor& racer = game.make(kinds::sheep, {5, 5});
    laps[racer] = 2;
    // Each round makes and removes an actor, so a new one may well get the address of an old one.
    // A table that went by the address alone would then return the earlier count of 1 instead of
    // 0.
    for (int round = 0; round < 20; ++round) {
        Actors own;
        Actor& passer = game.make(kinds::sheep, {5, 5}, {.list = &own});
        EXPECT_EQ(laps[passer]++, 0);
        passer.remove();
        game.driver.frames(1);
    }
    EXPECT_EQ(laps[racer], 2);
}

} // namespace
} // namespace qdl
