/*
 * Flattens the families into one list of apps and looks up what identifies an edition of one. A
 * lookup finds the app by its code, then its family through the master, then the row under which
 * the edition is sold; version and orientation come from the family.
 */
#include "app/app_table.hpp"

#include "core/family.hpp"
#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace qdl {
namespace {

/// The apps of every family, in the order of the families.
const std::vector<AppRow>& apps() {
    // Built once, on the first call, and never changed, so the references and spans handed out
    // stay valid.
    static const std::vector<AppRow> table = [] {
        std::vector<AppRow> rows;
        for (const Family& family : familyTable())
            for (const FamilyApp& app : family.apps)
                rows.push_back({app.code, family.master, app.name, app.isPlayable});
        return rows;
    }();
    return table;
}

const AppRow& findApp(std::string_view code) {
    // The code must match the spelling exactly.
    const auto found = std::ranges::find(apps(), code, [](const AppRow& app) { return spelling(app.code); });
    if (found == apps().end())
        throw Error(fmt::format("unknown app {}; --list names the apps", quoteInput(code)));
    return *found;
}

SoldEdition findEdition(const AppRow& app, int edition) {
    if (edition < 0 || edition > lastEdition)
        throw Error(fmt::format("unknown edition {}; choose from 0 to {}", edition, lastEdition));
    const auto editions = familyOf(app.master).editions;
    const auto found =
        std::ranges::find_if(editions, [&](const auto& row) { return row.app == app.code && row.edition == edition; });
    // An edition in range without a row of its own is no error: it takes the app's own code as its
    // product, and the free edition's name.
    return found == editions.end() ? SoldEdition{app.code, edition, app.code, app.name} : *found;
}

} // namespace

std::span<const AppRow> appTable() {
    return apps();
}

AppIdentity identifyApp(std::string_view code, int edition) {
    // Looked up first, so an unknown app is reported before a bad edition.
    const auto& app = findApp(code);
    const Family& family = familyOf(app.master);
    const auto sold = findEdition(app, edition);
    return {.code = app.code,
            .master = app.master,
            .edition = edition,
            .product = sold.product,
            .name = sold.name,
            .version = family.version,
            .orientation = family.orientation};
}

} // namespace qdl
