/*
 * Checks how the save box reads status.json, repairs it and writes it back. The usual path is a
 * round trip: a test writes a file, opens a box on it, saves at once and compares the stored JSON
 * with the expected one, where an empty json::diff means they are equal. Many tests start from a
 * sound file and change one place, so the comparison also shows harm done to other keys. The date
 * and platform given to the box are fixed, which keeps the defaults the same on every run.
 */
#include "core/build_switches.hpp"
#include "core/save_box.hpp"
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl::test {
namespace {

using nlohmann::json;
using enum AppCode;

struct SaveBoxTest : testing::Test {
    SaveBox open(const AppIdentity& app = {}) const {
        // The fixed date is what the first start stores as the day of installing, of the last
        // reward and of the last login.
        return {folder.path(), watch, BuildSwitches(app, "Linux"), {.today = {2026, 3, 1, 10}}};
    }

    json stored() const { return json::parse(folder.read("status.json")); }

    /// The stored box after a start on `before`.
    json afterStart(const json& before, const AppIdentity& app = {}) const {
        folder.write("status.json", before.dump());
        // The box lasts for this line only, so nothing but the file carries over to the next
        // start.
        open(app).save();
        return stored();
    }

    TemporaryFolder folder;
    Console console{[](std::string_view) {}};
    // Mutable because open() is const but has to hand the box a watch that is not.
    mutable SaveWatch watch{console};
};

TEST_F(SaveBoxTest, AFirstStartStoresExactlyTheDefaults) {
    auto expected = json::parse(R"({
        "firstrun": 0, "lngset": "none", "username": "", "musicOFF": false, "sfxOFF": false, "volbgm": 0.75,
        "volsfx": 0.75, "notifstatus": 0, "rate": {}, "hscr": {}, "installrwd": 1, "drwdgot": 1, "r_ttldrwd": 0,
        "d_lastexit": {}, "r_ttlplay": 0, "r_ttlfrd": 0, "r_ttlshr": 0, "fbpublish": 0, "fbdata": {},
        "ybd": {"coins": 250, "tokens": 12, "tmdulk": {}, "tlvpups": {}, "nlvulk": 0}})");
    for (const auto* key : {"d_install", "d_lastdrwd", "d_lastlogin"})
        expected[key] = {{"year", 2026}, {"month", 3}, {"day", 1}, {"hour", 10}, {"min", 0}, {"sec", 0}};
    // These lists are added in code because each holds 1024 zeros.
    for (const auto* key : {"tlvunlk", "tlvscore", "tlvstars"})
        expected["ybd"][key]["Ydov"] = std::vector(1024, 0);
    open().save();
    // The comparison works both ways: a missing default and an extra key both fail.
    EXPECT_EQ(json::diff(stored(), expected), json::array());
}

TEST_F(SaveBoxTest, ASecondStartKeepsProgressAndUnknownKeys) {
    auto box = afterStart(json::object());
    // The patch puts valid values at the edge of their ranges, such as a volume of 0 and a drwdgot
    // of 28, beside unknown keys at several depths, an unknown mode and the table of another
    // family. All of them must survive.
    box.merge_patch(json::parse(R"({
        "lngset": "ja", "username": "Bo", "volbgm": 0, "sfxOFF": true, "notifstatus": -1, "rate": {"1.9.19": 3, "later": {"a": 1}},
        "hscr": {"3": 57, "later": 1}, "installrwd": 0, "drwdgot": 28, "ratedone": 1, "fbpublish": 1,
        "fbdata": {"id": "7"}, "d_install": {"year": 2020, "later": 2}, "d_lastexit": {"later": 3},
        "later": [1, {"a": 2}], "tvk": {"coins": 5},
        "ybd": {"coins": 0, "later": 1, "tmdulk": {"Ypol": 1, "Ynew": 1}, "tlvstars": {"Ynew": [3]}}})"));
    // Set separately, since merge_patch replaces a list as a whole. The stored list counts from 0
    // and get() from 1, so entry 64 is level 65.
    box["ybd"]["tlvscore"]["Ydov"][64] = 31;
    EXPECT_EQ(json::diff(afterStart(box), box), json::array());
    EXPECT_EQ(open().progress().tlvscore.get(ModeCode::Ydov, 65), 31);
}

TEST_F(SaveBoxTest, AValueOfTheWrongTypeGetsItsDefaultAndCostsNoOther) {
    auto sound = afterStart(json::object());
    // These three values differ from their defaults, so a repair that reset more than the faulty
    // place would show.
    sound["r_ttlplay"] = 9;
    sound["ybd"]["tlvstars"]["Ydov"][0] = 2;
    sound["ybd"]["nlvulk"] = 4;
    // The expected result is the sound file itself, because every place damaged here either held
    // its default or did not exist. A bad entry in rate or hscr is thus dropped, and a list that
    // is too short comes back at full length.
    const std::vector<std::pair<std::string, json>> faults{
        {"/lngset", "fr"},
        {"/username", 5},
        {"/musicOFF", "yes"},
        {"/notifstatus", 2},
        {"/rate", "x"},
        {"/rate/1.9.19", 4},
        {"/hscr", {1, 2}},
        {"/hscr/3", "x"},
        {"/fbdata", 3},
        {"/d_lastlogin/month", "May"},
        {"/d_install", nullptr},
        {"/ybd/tokens", 2.5},
        {"/ybd/tmdulk", 1},
        {"/ybd/tlvunlk", "x"},
        {"/ybd/tlvscore/Ydov", {0}},
        {"/ybd/tlvscore/Ydov", 7},
    };
    for (const auto& [place, value] : faults) {
        auto box = sound;
        // Indexing with a JSON pointer creates members that are missing, so /rate/1.9.19 needs no
        // entry beforehand.
        box[json::json_pointer(place)] = value;
        EXPECT_EQ(json::diff(afterStart(box), sound), json::array()) << place;
    }
}

TEST_F(SaveBoxTest, ANumberBeyondABoundIsTakenAsThatBound) {
    const auto sound = afterStart(json::object());
    // 1e300 fits no integer type, so the bound has to be applied before any conversion. 2e9 would
    // fit in 32 signed bits and is still cut to a thousand million. A negative score is kept as 0,
    // whereas one of the wrong type is dropped.
    const std::vector<std::tuple<std::string, json, json>> cases{{"/ybd/coins", 1e300, 1'000'000'000},
                                                                 {"/ybd/coins", -1, 0},
                                                                 {"/ybd/tokens", 1e10, 1'000'000'000},
                                                                 {"/volbgm", 1.5, 1.0},
                                                                 {"/drwdgot", 29, 28},
                                                                 {"/drwdgot", 0, 1},
                                                                 {"/d_lastlogin/month", 13, 12},
                                                                 {"/hscr/2", -5, 0},
                                                                 {"/ybd/tlvstars/Ydov/1", 4, 3},
                                                                 {"/ybd/tlvunlk/Ydov/0", 2, 1},
                                                                 {"/r_ttlplay", 2e9, 1'000'000'000}};
    for (const auto& [place, value, expected] : cases) {
        auto box = sound;
        box[json::json_pointer(place)] = value;
        auto clamped = sound;
        clamped[json::json_pointer(place)] = expected;
        EXPECT_EQ(json::diff(afterStart(box), clamped), json::array()) << place;
    }
}

TEST_F(SaveBoxTest, ANameIsCutToItsLimitAtAWholeCharacter) {
    // The limit is twenty bytes, not twenty characters. Six of the Japanese characters take 18
    // bytes and a seventh would make 21, so the cut falls after the sixth.
    const std::vector<std::pair<std::string, std::string>> cases{{std::string(4 << 20, 'a'), std::string(20, 'a')},
                                                                 {"ひつじのなまえはとても長い", "ひつじのなま"},
                                                                 {"Bo", "Bo"}};
    for (const auto& [name, kept] : cases) {
        folder.write("status.json", json{{"username", name}}.dump());
        EXPECT_EQ(open().username, kept);
    }
}

TEST_F(SaveBoxTest, AFirstRunResetsItsOwnKeysOnly) {
    // With firstrun at 1 the volume returns to its default and ratedone goes, though a later start
    // keeps ratedone. The reward day and the purse are not among the keys reset.
    const auto box =
        afterStart({{"firstrun", 1}, {"volbgm", 0.1}, {"ratedone", 1}, {"drwdgot", 5}, {"ybd", {{"coins", 7}}}});
    EXPECT_EQ(box["firstrun"], 0);
    EXPECT_EQ(box["volbgm"], 0.75);
    EXPECT_FALSE(box.contains("ratedone"));
    EXPECT_EQ(box["drwdgot"], 5);
    EXPECT_EQ(box["ybd"]["coins"], 7);
}

TEST_F(SaveBoxTest, EachAppStartsWithItsOwnPurseListsAndUnlocks) {
    struct Case {
        AppIdentity app;
        std::string table;
        int coins;
        std::size_t lists;
        std::size_t unlocked;
    };
    // The third value of an identity is the edition: for YRBlia, edition 2 raises the purse from
    // 450 to 1500 and unlocks nine modes. An app of a single mode gets one list, except Yjod,
    // which gets none.
    for (const auto& [app, table, coins, lists, unlocked] :
         {Case{{Ypol, YRBlia, 1}, "ybd", 250, 1, 0}, Case{{Yjod, YRBlia, 0}, "ybd", 250, 0, 0},
          Case{{YRBlia, YRBlia, 0}, "ybd", 450, 12, 0}, Case{{YRBlia, YRBlia, 2}, "ybd", 1500, 12, 9},
          Case{{Tbak, TVNxor, 0}, "tvk", 250, 1, 0}, Case{{Yfum, TVNxor, 0}, "tvk", 250, 1, 0},
          Case{{TVNxor, TVNxor, 1}, "tvk", 1500, 4, 1}}) {
        SCOPED_TRACE(spelling(app.code));
        // Each case overwrites the file with an empty object first, so nothing is left over from
        // the app before. at() throws if the progress is not under the expected table.
        const auto progress = afterStart(json::object(), app).at(table);
        EXPECT_EQ(progress["coins"], coins);
        EXPECT_EQ(progress["tlvunlk"].size(), lists);
        EXPECT_EQ(progress["tmdulk"].size(), unlocked);
        // An unlocked mode must also have its first level open, or there would be nothing in it to
        // play.
        for (const auto& [mode, flag] : progress["tmdulk"].items())
            EXPECT_EQ(progress["tlvunlk"][mode][0], 1) << mode;
    }
    // Reads the file left by the last case of the loop, so that case must remain a TVNxor one.
    EXPECT_EQ(stored()["tvk"]["tlvpups"]["Tbak"], json(std::vector(32, 1)));
    const auto climbing = afterStart(json::object(), {Kfar, Kfar});
    EXPECT_EQ(climbing.at("hscr_cls"), 10);
    EXPECT_FALSE(climbing.contains("ybd"));
}

TEST_F(SaveBoxTest, AMissingListIsMadeOnFirstUse) {
    auto box = open();
    box.progress().tlvpups.set(ModeCode::Ysol, 1, 2);
    box.progress().tlvscore.raise(ModeCode::Ysol, 1024, 8);
    // The lower score comes second on purpose: raise() must keep the 8.
    box.progress().tlvscore.raise(ModeCode::Ysol, 1024, 5);
    box.save();
    const auto again = open();
    EXPECT_EQ(again.progress().tlvpups.get(ModeCode::Ysol, 1), 2);
    // This entry was never set. It reads 1 because a new tlvpups list is filled with ones before
    // the first value is put in.
    EXPECT_EQ(again.progress().tlvpups.get(ModeCode::Ysol, 32), 1);
    EXPECT_EQ(again.progress().tlvscore.get(ModeCode::Ysol, 1024), 8);
}

} // namespace
} // namespace qdl::test
