/*
 * Lists the keys of the save box once for both directions: the functions take a `SaveReader` or a
 * `SaveWriter`, so reading and writing cannot drift apart in names or bounds. `allKeys` runs the
 * common listings, then the progress table if the family has one, then the family's own keys.
 */
#include "core/save_format.hpp"

#include "core/save_keys.hpp"

namespace qdl {
namespace {

using nlohmann::json;
using saved::AnyTable;
using saved::Bounded;
using saved::Flag;
using saved::Lists;

void firstRunKeys(const auto& box, FirstRunKeys& data) {
    box.key("musicOFF", data.musicOFF);
    box.key("sfxOFF", data.sfxOFF);
    box.key("volbgm", Bounded{data.volbgm, 0.0, 1.0});
    box.key("volsfx", Bounded{data.volsfx, 0.0, 1.0});
    box.key("d_install", data.d_install);
    box.key("d_lastdrwd", data.d_lastdrwd);
    box.key("r_ttldrwd", data.r_ttldrwd);
    box.key("d_lastexit", data.d_lastexit);
    box.key("r_ttlplay", data.r_ttlplay);
    box.key("r_ttlfrd", data.r_ttlfrd);
    box.key("r_ttlshr", data.r_ttlshr);
    // Stored as the number 1 or 0, unlike the JSON booleans of the two OFF keys.
    box.key("fbpublish", Flag{data.fbpublish});
    // No field belongs to it: reading skips it, and writing only makes sure that an object or
    // array stands there.
    box.key("fbdata", AnyTable{});
    box.mark("ratedone", data.ratedone);
}

void sharedKeys(const auto& box, SharedKeys& data) {
    box.key("lngset", data.lngset);
    box.key("username", data.username);
    box.key("notifstatus", data.notifstatus);
    box.key("rate", data.rate);
    box.key("hscr", data.hscr);
    box.key("installrwd", Bounded{data.installrwd, -1, 1});
    box.key("drwdgot", Bounded{data.drwdgot, 1, SharedKeys::rewardChartDays});
    box.key("d_lastlogin", data.d_lastlogin);
}

void familyKeys(const auto& table, FamilyProgress& data) {
    table.key("coins", data.coins);
    table.key("tokens", data.tokens);
    table.key("tmdulk", data.tmdulk);
    // Bounds pull numbers in: a stored 7 reads as 1 here, and as 3 in `tlvstars`.
    table.key("tlvunlk", Lists{.value = data.tlvunlk, .highest = 1});
    table.key("tlvscore", Lists{.value = data.tlvscore});
    table.key("tlvstars", Lists{.value = data.tlvstars, .highest = FamilyProgress::mostStars});
    table.key("tlvpups", Lists{.value = data.tlvpups, .lowest = 1});
    table.key("nlvulk", data.nlvulk);
}

void allKeys(const auto& box, const Family& family, SaveData& data) {
    firstRunKeys(box, data);
    sharedKeys(box, data);
    if (family.hasProgress())
        familyKeys(box.table(family.progressTable), data.progressIn(family.progressTable, family.progressLevels));
    if (family.ownKeys)
        family.ownKeys->list(box, data);
}

} // namespace

void readSaveData(const json& box, const Family& family, SaveData& data) {
    allKeys(SaveReader{box}, family, data);
}

// `data` is not const, since both directions share `allKeys`, whose reader fills fields and whose
// `progressIn` may add the table.
void writeSaveData(json& box, const Family& family, SaveData& data) {
    allKeys(SaveWriter{box}, family, data);
}

} // namespace qdl
