#include "app/app_table.hpp"
#include "app/families.hpp"
#include "core/family.hpp"
#include "platform/base/error.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace qdl::test {
namespace {

using testing::HasSubstr;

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
    EXPECT_THROW(familyOf(AppCode::Ydov), std::out_of_range);
}

} // namespace
} // namespace qdl::test
