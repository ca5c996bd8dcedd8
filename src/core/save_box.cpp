/*
 * Builds the player's record at start and writes it back on `save`. The constructor lays down
 * defaults, reads the stored values over them, then applies what must win over the store:
 * first-run keys, the paid master app's unlocks and the debug purse. Progress and purse are
 * reached through the running family. Changed fields stay in memory until `save` copies them into
 * the JSON object of `file_`.
 */
#include "core/save_box.hpp"

#include "core/build_switches.hpp"
#include "core/save_format.hpp"
#include "core/save_values.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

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
    const Family& family = build.family();
    std::vector modes(family.modes.begin(), family.modes.end());
    modes.insert(modes.end(), family.listedModes.begin(), family.listedModes.end());
    if (!build.isMasterApp())
        std::erase_if(modes, [&](ModeCode mode) { return mode != modeOf(build.APP_MODE); });
    return modes;
}

// `list` is called for its side effect: it makes the list, and a list once made is written out
// even if it never changes.
void makeLists(FamilyProgress& progress, const Family& family, ModeCode mode) {
    progress.tlvunlk.list(mode);
    progress.tlvscore.list(mode);
    progress.tlvstars.list(mode);
    if (const MenuMode* row = family.findMode(mode); row && row->keepsPowerUps)
        progress.tlvpups.list(mode);
}

void unlockEveryMode(FamilyProgress& progress, const Family& family) {
    for (const auto mode : family.modes) {
        progress.tmdulk.insert(mode);
        progress.tlvunlk.set(mode, 1, 1);
    }
}

} // namespace

SaveBox::SaveBox(const std::filesystem::path& dataFolder, SaveWatch& watch, const BuildSwitches& build,
                 const Defaults& defaults)
    : family_(build.family()), file_(dataFolder / "status.json", watch) {
    auto& stored = file_.object();
    if (build.debug.DEBUG_ClearSaveBox)
        stored.clear();
    // Defaults must come before reading, because a missing or unusable count, date or name leaves
    // the field as it is.
    setDefaults(build, defaults);
    readSaveData(stored, family_, *this);
    // A missing key reads as null, which differs from 0, so a new box counts as a first run.
    isFirstRun_ = saved::member(stored, "firstrun") != 0 || build.debug.DEBUG_FirstRun;
    if (isFirstRun_)
        writeFirstRunKeys(defaults.today);
    // Runs at each start, after reading, so a box saved with fewer modes unlocked gets the rest
    // too.
    if (build.isMasterApp() && build.isPaid() && family_.hasProgress())
        unlockEveryMode(progress(), family_);
    if (build.debug.DEBUG_FullPurse)
        purse() = debugPurse;
}

bool SaveBox::save() {
    writeSaveData(file_.object(), family_, *this);
    return file_.save();
}

FamilyProgress& SaveBox::progress() {
    requireProgress();
    return progressIn(family_.progressTable, family_.progressLevels);
}

const FamilyProgress& SaveBox::progress() const {
    requireProgress();
    const auto found = progressTables.find(family_.progressTable);
    if (found == progressTables.end())
        throw std::logic_error("the progress table " + std::string(family_.progressTable) + " has not been made");
    return found->second;
}

void SaveBox::requireProgress() const {
    if (!family_.hasProgress())
        throw std::logic_error("the family " + std::string(spelling(family_.master)) + " keeps no progress table");
}

Purse& SaveBox::purse() {
    return family_.hasProgress() ? progress() : cur_currency;
}

void SaveBox::setDefaults(const BuildSwitches& build, const Defaults& defaults) {
    d_install = d_lastdrwd = d_lastlogin = defaults.today;
    cur_currency = defaults.monkeyPurse;
    if (!family_.hasProgress())
        return;
    static_cast<Purse&>(progress()) = startPurse(build);
    for (const auto mode : modesWithLists(build))
        makeLists(progress(), family_, mode);
}

void SaveBox::writeFirstRunKeys(const Date& today) {
    // Assigning the whole base resets the keys left out to their initial values, such as both
    // volumes to 0.75; the family's progress lies outside it.
    static_cast<FirstRunKeys&>(*this) = {.d_install = today, .d_lastdrwd = today};
    file_.object()["firstrun"] = 0;
    // Writing keeps a stored "fbdata" table as it is, so it has to be dropped here.
    file_.object().erase("fbdata");
}

} // namespace qdl
