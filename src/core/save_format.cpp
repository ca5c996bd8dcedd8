#include "core/save_format.hpp"

#include "core/save_values.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

using nlohmann::json;
using saved::AnyTable;
using saved::Bounded;
using saved::Flag;
using saved::Lists;

// Each key is listed once, for a Reader and a Writer alike.

struct Reader {
    const json& object;

    void key(std::string_view name, auto&& field) const { saved::decode(saved::member(object, name), field); }
    void mark(std::string_view name, bool& isSet) const { key(name, Flag{isSet}); }
    Reader table(std::string_view name) const { return {saved::member(object, name)}; }
};

struct Writer {
    json& object;

    void key(std::string_view name, const auto& field) const { saved::encode(saved::slot(object, name), field); }
    /// A key that is either 1 or absent.
    void mark(std::string_view name, bool isSet) const {
        object.erase(name);
        if (isSet)
            key(name, 1);
    }
    Writer table(std::string_view name) const { return {saved::slot(object, name)}; }
};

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
    box.key("fbpublish", Flag{data.fbpublish});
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
    table.key("tlvunlk", Lists{.value = data.tlvunlk, .highest = 1});
    table.key("tlvscore", Lists{.value = data.tlvscore});
    table.key("tlvstars", Lists{.value = data.tlvstars, .highest = FamilyProgress::mostStars});
    table.key("tlvpups", Lists{.value = data.tlvpups, .lowest = 1});
    table.key("nlvulk", data.nlvulk);
}

void climbingKeys(const auto& box, ClimbingKeys& data) {
    constexpr int looks = 4;
    box.key("cur_chr", Bounded{data.cur_chr, 1, looks});
    box.key("cur_tileO", Bounded{data.cur_tileO, 1, looks});
    box.key("cur_tileX", Bounded{data.cur_tileX, 1, looks});
    box.key("hscr_cls", data.hscr_cls);
    box.key("hscr_acd", data.hscr_acd);
    box.key("hscr_zen", data.hscr_zen);
    box.key("hscr_rly", data.hscr_rly);
}

void flyingKeys(const auto& box, FlyingKeys& data) {
    constexpr int worlds = 12;
    constexpr int difficulties = 4;
    box.key("cur_wld", Bounded{data.cur_wld, 1, worlds});
    box.key("cur_wldset", AnyTable{});
    box.key("cur_chrset", data.cur_chrset);
    box.key("cur_cprtset", data.cur_cprtset);
    box.key("cur_diffc", Bounded{data.cur_diffc, 1, difficulties});
    box.key("cur_currency", data.cur_currency);
    box.key("r_hiscore", data.r_hiscore);
    box.key("r_ttlscr", data.r_ttlscr);
    box.key("r_ttlearncoins", data.r_ttlearncoins);
    box.key("r_ttlearngems", data.r_ttlearngems);
}

void allKeys(const auto& box, const Family& family, SaveData& data) {
    firstRunKeys(box, data);
    sharedKeys(box, data);
    if (family.hasProgress())
        familyKeys(box.table(family.progressTable), data.*family.progress);
    switch (family.gameKeys) {
    case GameKeys::climbing: climbingKeys(box, data); break;
    case GameKeys::flying: flyingKeys(box, data); break;
    case GameKeys::none: break;
    }
}

} // namespace

void readSaveData(const json& box, const Family& family, SaveData& data) {
    allKeys(Reader{box}, family, data);
}

void writeSaveData(json& box, const Family& family, SaveData& data) {
    allKeys(Writer{box}, family, data);
}

} // namespace qdl
