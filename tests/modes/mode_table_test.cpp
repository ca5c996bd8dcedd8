/*
 * Cross-checks two tables of modes in both directions. A mode offered in the family's list needs a
 * row whose factory is more than the plain makeMode<Mode>, and a row with such a factory must
 * belong to an arcade game or appear in that list.
 */
#include "core/sheep_arcade.hpp"
#include "core/sheep_modes.hpp"
#include "modes/mode_table.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl::test {
namespace {

/// The play scene's table of modes holds the rules; the family's table of modes holds the rest.
TEST(ModeTable, EveryOfferedModeHasRulesAndEveryRuleARow) {
    const auto rules = sheepModeTable();
    const auto rowOf = [&](ModeCode code) { return std::ranges::find(rules, code, &ModeRow::code); };
    for (const MenuMode& mode : sheep::modeList) {
        SCOPED_TRACE(spelling(mode.code));
        const auto row = rowOf(mode.code);
        // A missing row counts as having no rules; the test against end() has to come first, as
        // row is dereferenced after it.
        const bool hasRules = row != rules.end() && row->make != &makeMode<Mode>;
        EXPECT_TRUE(hasRules || !mode.isOffered);
    }
    for (const ModeRow& row : rules) {
        const bool isArcade = isArcadeGame(row.code);
        const bool isListed = std::ranges::find(sheep::modeList, row.code, &MenuMode::code) != sheep::modeList.end();
        EXPECT_TRUE(isArcade || isListed || row.make == &makeMode<Mode>)
            << spelling(row.code) << " has rules but no row in the family's table";
    }
}

} // namespace
} // namespace qdl::test
