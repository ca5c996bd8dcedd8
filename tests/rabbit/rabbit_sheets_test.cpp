#include "rabbit/rabbit_sheets.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl::rabbit {
namespace {

TEST(RabbitSpriteSet, FindsEachCharacterAndStarOnItsSheet) {
    const struct {
        SheetKind kind;
        int set;
        int subSet;
        std::string name;
        std::vector<int> frames;
    } cases[]{
        {SheetKind::tilvane, 1, 1, "mov", {1, 2}},
        {SheetKind::tilvane, 1, 1, "eat", {5, 6}},
        {SheetKind::tilvane, 2, 1, "mov", {13, 14}},
        {SheetKind::tilvane, 2, 1, "vic", {23, 24}},
        {SheetKind::hostileS, 5, 3, "mov", {57, 58}},
        {SheetKind::hostileS, 5, 3, "stn", {59}},
        {SheetKind::hostileS, 5, 3, "hit", {60}},
        {SheetKind::hostileS, 12, 1, "mov", {133, 134}},
        {SheetKind::item_star, 1, 1, "dflt", {1, 2, 3, 4}},
        {SheetKind::item_star, 3, 1, "dflt", {9, 10, 11, 12}},
        {SheetKind::gadget, 7, 1, "dft", {7}},
    };
    for (const auto& [kind, set, subSet, name, frames] : cases) {
        const auto sequences = genSpriteSet(kind, set, {.subSet = subSet});
        const auto found = std::ranges::find(sequences, name, &Sequence::name);
        ASSERT_NE(found, sequences.end()) << name;
        EXPECT_EQ(found->frames, frames) << name << " of set " << set;
    }
}

TEST(RabbitSpriteSet, PlaysTheWalkAtTheAskedPaceAndThePosesOnce) {
    const auto sequences = genSpriteSet(SheetKind::tilvane, 1, {.animSpeed = 500ms});
    EXPECT_EQ(sequences.front().name, "mov");
    EXPECT_EQ(sequences.front().time, 500ms);
    EXPECT_EQ(sequences.front().loopCount, 0);
    const auto hit = std::ranges::find(sequences, "hit", &Sequence::name);
    ASSERT_NE(hit, sequences.end());
    EXPECT_EQ(hit->loopCount, 1);
}

TEST(RabbitSheets, NamesEachStarsIcon) {
    EXPECT_EQ(starIcon(star_set::perfect).frame, 1);
    EXPECT_EQ(starIcon(star_set::shard).frame, 5);
    EXPECT_EQ(starIcon(star_set::piece).frame, 9);
}

} // namespace
} // namespace qdl::rabbit
