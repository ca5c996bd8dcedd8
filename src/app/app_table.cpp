#include "app/app_table.hpp"

#include "platform/base/error.hpp"
#include "platform/base/quote_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qdl {
namespace {

using enum AppCode;

constexpr bool playable = true;

constexpr auto apps = std::to_array<AppRow>({
    {YRBlia, YRBlia, "Yorbel Land", playable},
    {Ypol, YRBlia, "Yorbel Graze", playable},
    {Yket, YRBlia, "Yorbel Save", playable},
    {Ydov, YRBlia, "Yorbel Dador", playable},
    {Yzam, YRBlia, "Yorbel Hunt", playable},
    {Ytiv, YRBlia, "Yorbel Run", playable},
    {Ywob, YRBlia, "Yorbel Race", playable},
    {Ynuf, YRBlia, "Yorbel Charge", playable},
    {Ylaq, YRBlia, "Yorbel Punch", playable},
    {Yjod, YRBlia, "Yorbel Shear"},
    {Yuct, YRBlia, "Yorbel Defend"},
    {Yvaz, YRBlia, "Yorbel Marathon"},
    {Yrin, YRBlia, "Yorbel Flee"},
    {Ycep, YRBlia, "Yorbel Branch"},
    {TVNxor, TVNxor, "Tilvane Garden", playable},
    {Tbak, TVNxor, "Tilvane Harvest", playable},
    {Yhix, TVNxor, "Yorbel Hixen"},
    {Ygeb, TVNxor, "Yorbel Bomber"},
    {Yfum, TVNxor, "Yorbel Areana"},
    {KY, KY, "Kadrip Drevno", playable},
    {Kfar, Kfar, "Kadrip Pascet", true},
    {Kmur2, Kmur2, "Kadrip Quest 2", playable},
    {Kbis, Kbis, "Kadrip Vemmo"},
    {KV, KV, "Kadrip Lurrak"},
});

struct EditionRow {
    AppCode app;
    int edition;
    AppCode product;
    std::string_view name;
};

/// The editions that the stores sell under a name of their own.
constexpr auto editions = std::to_array<EditionRow>({
    {YRBlia, 1, YRBliaP, "Yorbel Land PINK"},
    {YRBlia, 2, YRBliaB, "Yorbel Land BLUE"},
    {KY, 1, KYP, "Kadrip Drevno PLUS"},
});

const AppRow& findApp(std::string_view code) {
    const auto* found = std::ranges::find(apps, code, [](const AppRow& app) { return spelling(app.code); });
    if (found == apps.end())
        throw Error(fmt::format("unknown app {}; --list names the apps", quoteInput(code)));
    return *found;
}

EditionRow findEdition(const AppRow& app, int edition) {
    if (edition < 0 || edition > lastEdition)
        throw Error(fmt::format("unknown edition {}; choose from 0 to {}", edition, lastEdition));
    const auto* found =
        std::ranges::find_if(editions, [&](const auto& row) { return row.app == app.code && row.edition == edition; });
    return found == editions.end() ? EditionRow{app.code, edition, app.code, app.name} : *found;
}

} // namespace

std::span<const AppRow> appTable() {
    return apps;
}

AppIdentity identifyApp(std::string_view code, int edition) {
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
