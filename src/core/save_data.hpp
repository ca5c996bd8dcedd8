#pragma once

// The content of the save box, with its defaults. docs/saves.md gives the stored form.

#include "core/language.hpp"
#include "core/mode_lists.hpp"
#include "core/purse.hpp"
#include "platform/device/date.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qdl {

/// The keys that a first run writes, whatever is stored.
struct FirstRunKeys {
    bool musicOFF = false; ///< music was muted; not applied at start
    bool sfxOFF = false;   ///< effects were muted; not applied at start
    double volbgm = 0.75;  ///< music volume, 0 to 1
    double volsfx = 0.75;  ///< effects volume, 0 to 1

    Date d_install;                 ///< first start
    Date d_lastdrwd;                ///< last reward of the consecutive-day count
    int r_ttldrwd = 0;              ///< that count
    std::optional<Date> d_lastexit; ///< last exit

    int r_ttlplay = 0;      ///< games played in all
    int r_ttlfrd = 0;       ///< friends on the social network
    int r_ttlshr = 0;       ///< shares completed
    bool fbpublish = false; ///< the install was published on the social network
    bool ratedone = false;  ///< a monkey menu's reward for rating was taken
};

enum class ReminderConsent : std::int8_t { refused = -1, undecided = 0, accepted = 1 };
enum class RateState : std::uint8_t { notAsked, checking, done, closed };

struct SharedKeys {
    std::optional<Language> lngset; ///< the player's choice, once made
    std::string username;

    ReminderConsent notifstatus = ReminderConsent::undecided;
    std::map<std::string, RateState> rate; ///< by app version
    std::map<int, int> hscr;               ///< best score by local board

    static constexpr int rewardChartDays = 28;
    int installrwd = 1; ///< 1 until the first daily reward is claimed
    int drwdgot = 1;    ///< the day of the reward chart that pays next
    Date d_lastlogin;   ///< last claim of a daily reward
};

/// The progress of the sheep or the rabbit family.
struct FamilyProgress : Purse {
    static constexpr std::size_t powerUps = 32;
    static constexpr int mostStars = 3;

    explicit FamilyProgress(std::size_t levels) : tlvunlk(levels, 0), tlvscore(levels, 0), tlvstars(levels, 0) {}

    std::set<ModeCode> tmdulk;      ///< unlocked modes
    ModeLists tlvunlk;              ///< 1 for each unlocked level
    ModeLists tlvscore;             ///< best score of each level
    ModeLists tlvstars;             ///< most stars of each level, 0 to 3
    ModeLists tlvpups{powerUps, 1}; ///< level of each power-up
    int nlvulk = 0;                 ///< levels unlocked in all
};

struct ClimbingKeys {
    int cur_chr = 1;      ///< character, 1 to 4
    int cur_tileO = 1;    ///< skin of the tiles to touch, 1 to 4
    int cur_tileX = 1;    ///< skin of the tiles to avoid, 1 to 4
    double hscr_cls = 10; ///< best Classic time, seconds
    int hscr_acd = 0;     ///< best Arcade score
    int hscr_zen = 0;     ///< best Zen score
    int hscr_rly = 0;     ///< best Relay score
};

/// The flying game's catalogue as saved: per part slot and item, whether it is owned; none where the save is silent.
using PartFlags = std::vector<std::vector<std::optional<bool>>>;

struct FlyingKeys {
    int cur_wld = 1; ///< world
    /// Item per part slot, the sixth the world; 0 where the save holds no whole number. The game checks each.
    std::vector<int> cur_chrset;
    PartFlags cur_cprtset;
    int cur_diffc = 1;      ///< difficulty
    Purse cur_currency;     ///< coins and gems
    int r_hiscore = 0;      ///< best score
    int r_ttlscr = 0;       ///< sum of all scores
    int r_ttlearncoins = 0; ///< coins earned in all
    int r_ttlearngems = 0;  ///< gems earned in all
};

/// Of the keys of families and games, only those of the running app are read and stored.
struct SaveData : FirstRunKeys, SharedKeys, ClimbingKeys, FlyingKeys {
    static constexpr std::size_t sheepLevels = 1024;
    static constexpr std::size_t rabbitLevels = 512;

    FamilyProgress ybd{sheepLevels};  ///< the sheep family
    FamilyProgress tvk{rabbitLevels}; ///< the rabbit family
};

} // namespace qdl
