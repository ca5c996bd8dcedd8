/*
 * Sprite numbering is pinned down here: a kind, set and sub-set must give the expected frames
 * under each sequence name, and the star icons must start at the right frames. The lookup goes
 * through the table of object kinds, so a missing row shows up as a missing sequence.
 */
#include "gameplay/profile.hpp"
#include "gameplay/tuning.hpp"
#include "rabbit/rabbit_objects.hpp"
#include "rabbit/rabbit_sheets.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl::rabbit {
namespace {

// An unknown kind, or one without a sequence function, gives an empty list, which the caller
// reports as a failed lookup instead of calling an empty function.
std::vector<Sequence> sequencesOf(ObjectKind kind, int set, int subSet = 1) {
    const auto rows = rabbitObjectKinds();
    const auto row = std::ranges::find(rows, kind, &ObjectKindRow::kind);
    if (row == rows.end() || !row->sequences)
        return {};
    return row->sequences(set, {.subSet = subSet}, {}, {});
}

TEST(RabbitObjectKinds, FindEachCharacterAndStarOnItsSheet) {
    const struct {
        ObjectKind kind;
        int set;
        int subSet;
        std::string name;
        std::vector<int> frames;
    } cases[]{
        {kinds::player, 1, 1, "mov", {1, 2}},
        {kinds::player, 1, 1, "eat", {5, 6}},
        {kinds::player, 2, 1, "mov", {13, 14}},
        {kinds::player, 2, 1, "vic", {23, 24}},
        {kinds::hostile, 5, 3, "mov", {57, 58}},
        {kinds::hostile, 5, 3, "stn", {59}},
        {kinds::hostile, 5, 3, "hit", {60}},
        {kinds::summon, 12, 1, "mov", {133, 134}},
        {kinds::item_star, 1, 1, "dflt", {1, 2, 3, 4}},
        {kinds::item_star, 3, 1, "dflt", {9, 10, 11, 12}},
    };
    for (const auto& [kind, set, subSet, name, frames] : cases) {
        // Kept in a named vector because `found` points into it.
        const auto sequences = sequencesOf(kind, set, subSet);
        const auto found = std::ranges::find(sequences, name, &Sequence::name);
        ASSERT_NE(found, sequences.end()) << name;
        EXPECT_EQ(found->frames, frames) << name << " of set " << set;
    }
}

TEST(RabbitSheets, NameEachStarsIcon) {
    EXPECT_EQ(starIcon(star_set::perfect).frame, 1);
    EXPECT_EQ(starIcon(star_set::shard).frame, 5);
    EXPECT_EQ(starIcon(star_set::piece).frame, 9);
}

} // namespace
} // namespace qdl::rabbit
