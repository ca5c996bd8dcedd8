#include "core/save_box.hpp"

#include "core/build_switches.hpp"
#include "core/save_format.hpp"
#include "core/save_values.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr Purse singleModePurse{.coins = 250, .tokens = 12};
constexpr Purse freeMasterPurse{.coins = 450, .tokens = 18};
constexpr Purse paidMasterPurse{.coins = 1500, .tokens = 60};
constexpr Purse debugPurse{.coins = 10000, .tokens = 100};

Purse startPurse(const BuildSwitches& build) {
    if (!build.isMasterApp())
        return singleModePurse;
    return build.isPaid() ? paidMasterPurse : freeMasterPurse;
}

/// The modes whose lists a new box holds. Any other list is made on first use.
std::vector<ModeCode> modesWithLists(const BuildSwitches& build) {
    const auto playable = playableModes(build.APP_MASTER);
    std::vector modes(playable.begin(), playable.end());
    if (build.APP_MODE == AppCode::YRBlia)
        modes.insert(modes.end(), {ModeCode::Yhix, ModeCode::Ygeb, ModeCode::Yfum});
    else if (!build.isMasterApp())
        std::erase_if(modes, [&](ModeCode mode) { return mode != modeOf(build.APP_MODE); });
    return modes;
}

void makeLists(FamilyProgress& progress, ModeCode mode) {
    progress.tlvunlk.list(mode);
    progress.tlvscore.list(mode);
    progress.tlvstars.list(mode);
    if (mode == ModeCode::Tbak)
        progress.tlvpups.list(mode);
}

void unlockEveryMode(FamilyProgress& progress, AppCode master) {
    for (const auto mode : playableModes(master)) {
        progress.tmdulk.insert(mode);
        progress.tlvunlk.set(mode, 1, 1);
    }
}

} // namespace

SaveBox::SaveBox(const std::filesystem::path& dataFolder, SaveWatch& watch, const BuildSwitches& build,
                 const Defaults& defaults)
    : master_(build.APP_MASTER), file_(dataFolder / "status.json", watch) {
    auto& stored = file_.object();
    if (build.debug.DEBUG_ClearSaveBox)
        stored.clear();
    setDefaults(build, defaults);
    readSaveData(stored, master_, *this);
    isFirstRun_ = saved::member(stored, "firstrun") != 0 || build.debug.DEBUG_FirstRun;
    if (isFirstRun_)
        writeFirstRunKeys(defaults.today);
    if (build.isMasterApp() && build.isPaid())
        unlockEveryMode(progress(), master_);
    if (build.debug.DEBUG_FullPurse)
        purse() = debugPurse;
}

bool SaveBox::save() {
    writeSaveData(file_.object(), master_, *this);
    return file_.save();
}

FamilyProgress& SaveBox::progress() {
    return master_ == AppCode::TVNxor ? tvk : ybd;
}

Purse& SaveBox::purse() {
    return master_ == AppCode::YRBlia || master_ == AppCode::TVNxor ? progress() : cur_currency;
}

void SaveBox::setDefaults(const BuildSwitches& build, const Defaults& defaults) {
    d_install = d_lastdrwd = d_lastlogin = defaults.today;
    cur_currency = defaults.monkeyPurse;
    static_cast<Purse&>(progress()) = startPurse(build);
    for (const auto mode : modesWithLists(build))
        makeLists(progress(), mode);
}

void SaveBox::writeFirstRunKeys(const Date& today) {
    static_cast<FirstRunKeys&>(*this) = {.d_install = today, .d_lastdrwd = today};
    file_.object()["firstrun"] = 0;
    file_.object().erase("fbdata");
}

} // namespace qdl
