/*
 * Walks the table of apps and the table of families against each other, then gives hand-made rule
 * lists and damaged copies of a real profile to checkRules and checkProfile. Both checks refuse
 * with an Error, so the tests tell one refusal from another by a piece of its message. The tables
 * are read, never changed.
 */
#include "app/app_table.hpp"
#include "app/families.hpp"
#include "core/family.hpp"
#include "gameplay/profile.hpp"
#include "platform/base/error.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qdl::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A refusal counts as having no code, but its message must spell the app's code, or the calling
// test fails as well.
bool hasCode(const AppIdentity& app) {
    try {
        return findFamilyCode(app).master == app.master;
    } catch (const Error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(spelling(app.code)));
        return false;
    }
}

TEST(FamilyTable, EveryAppFindsItsFamilyAndOnlyThoseWithCodeArePlayable) {
    for (const AppRow& row : appTable()) {
        SCOPED_TRACE(spelling(row.code));
        const Family& family = familyOf(row.master);
        const AppIdentity app = identifyApp(spelling(row.code), 0);
        EXPECT_EQ(app.orientation, family.orientation);
        // Reads as an implication: a playable app must have code, while one that is not playable
        // may have it or not.
        EXPECT_TRUE(hasCode(app) || !row.isPlayable);
        if (row.isPlayable && row.code != row.master) {
            EXPECT_TRUE(std::ranges::find(family.modes, modeOf(row.code)) != family.modes.end());
        }
    }
    for (const Family& family : familyTable()) {
        SCOPED_TRACE(spelling(family.master));
        EXPECT_TRUE(std::ranges::any_of(appTable(), [&](const AppRow& row) { return row.code == family.master; }));
        EXPECT_EQ(family.hasProgress(), !family.modes.empty()) << "the families with modes keep their progress";
    }
    // Ydov is a valid app code but leads no family, so the lookup throws.
    EXPECT_THROW(familyOf(AppCode::Ydov), std::out_of_range);
}

// Adds nothing to Mode but is a type of its own, which is enough for makeMode<Rules> to count as
// rules where makeMode<Mode> is a placeholder.
struct Rules : Mode {
    using Mode::Mode;
};

/// Snake is offered; Shear is declared and waits for its rules.
constexpr std::array declared{MenuMode{.code = ModeCode::Ydov, .tModeIcon = 1},
                              MenuMode{.code = ModeCode::Yjod, .tModeIcon = 2, .isOffered = false}};
constexpr std::array offered{ModeCode::Ydov};

TEST(FamilyTable, AFamilyMayDeclareAModeWithoutRulesButNotOfferOne) {
    const Family family{.master = AppCode::YRBlia, .modeTable = declared, .modes = offered};
    const ModeRow snake{ModeCode::Ydov, {}, makeMode<Rules>};
    const ModeRow placeholder{ModeCode::Ydov, {}, makeMode<Mode>};
    const ModeRow shear{ModeCode::Yjod, {}, makeMode<Mode>};
    struct Case {
        std::vector<ModeRow> rules;
        bool isRefused;
    };
    // A missing row for Yjod does no harm, since it is not offered. Ydov needs a row with a type
    // other than plain Mode: {shear} has no such row, and {placeholder, shear} has one that makes
    // a bare Mode.
    for (const auto& [rules, isRefused] : {Case{{snake}, false}, Case{{snake, shear}, false}, Case{{shear}, true},
                                           Case{{placeholder, shear}, true}, Case{{}, true}}) {
        SCOPED_TRACE(rules.size());
        if (isRefused)
            EXPECT_THAT([&] { checkRules(family, rules); }, ThrowsMessage<Error>(HasSubstr("offers the mode Ydov")));
        else
            EXPECT_NO_THROW(checkRules(family, rules));
    }
}

/// The sheep's profile gives them all, as every family's that starts must.
TEST(FamilyTable, AProfileMustGiveItsParticleSheetsAndEveryWordOfThePlayScene) {
    // The shared profile is copied before a field is emptied, so each copy lacks one thing and the
    // refusal can come from nothing else.
    const PlayProfile& given = *findFamilyCode(identifyApp("YRBlia", 0)).playProfile;
    PlayProfile noSheets = given;
    noSheets.particleSheets = {};
    EXPECT_THAT([&] { checkProfile(noSheets); }, ThrowsMessage<Error>(HasSubstr("sheets")));
    PlayProfile noBonus = given;
    noBonus.hudWords.bonus = {};
    EXPECT_THAT([&] { checkProfile(noBonus); }, ThrowsMessage<Error>(HasSubstr("words")));
}

} // namespace
} // namespace qdl::test
