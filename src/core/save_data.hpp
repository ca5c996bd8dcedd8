#pragma once

// The content of the save box, with its defaults. docs/saves.md gives the stored form.

#include "core/climbing_keys.hpp"
#include "core/flying_keys.hpp"
#include "core/language.hpp"
#include "core/mode_lists.hpp"
#include "core/purse.hpp"
#include "platform/device/date.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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

/// The progress of a family that keeps one in a sub-table of the box, as the sheep and the rabbit do.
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

/// Of the keys of families and games, only those of the running app are read and stored. A family that keeps keys
/// of its own at the top of the box adds their struct here, and names their listing in its row; one that keeps its
/// progress in a sub-table only names that table and its number of levels in its row.
struct SaveData : FirstRunKeys, SharedKeys, ClimbingKeys, FlyingKeys {
    /// The progress kept in the sub-table `table`, made with lists of `levels` levels if it is not held yet.
    FamilyProgress& progressIn(std::string_view table, std::size_t levels) {
        if (const auto found = progressTables.find(table); found != progressTables.end())
            return found->second;
        return progressTables.try_emplace(std::string(table), levels).first->second;
    }

    /// The progress of the families that keep one, by the name of its sub-table; only the running family's is held.
    std::map<std::string, FamilyProgress, std::less<>> progressTables;
};

} // namespace qdl
