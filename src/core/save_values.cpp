/*
 * Turns JSON values into fields and back, with a `decode` and an `encode` for each kind of field.
 * `member` gives null for what is missing, and type and range checks follow, so one bad value does
 * not cost the rest of the box. Plain numbers, names and dates keep what they hold when the stored
 * value is unusable, while flags and optional fields are reset. Encoding works on the JSON already
 * held, so object keys that it does not recognise stay.
 */
#include "core/save_values.hpp"

#include "platform/base/parse_number.hpp"
#include "platform/base/utf8.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qdl::saved {
namespace {

using nlohmann::json;

constexpr int lastYear = 9999;
constexpr int lastMonth = 12;
constexpr int lastDay = 31;
constexpr int lastHour = 23;
constexpr int lastMinute = 59;
constexpr int leapSecond = 60;

/// A number beyond a bound counts as that bound: only what is no number at all is lost.
std::optional<double> clamped(const json& stored, double lowest, double highest) {
    if (!stored.is_number())
        return std::nullopt;
    return std::clamp(stored.get<double>(), lowest, highest);
}

// Clamping first keeps the cast within int. With bounds 1 and 12, 13 gives 12 and 3.0 gives 3, but
// 3.5 gives nothing.
std::optional<int> wholeNumber(const json& stored, int lowest, int highest) {
    const auto number = clamped(stored, lowest, highest);
    if (!number || std::trunc(*number) != *number)
        return std::nullopt;
    return static_cast<int>(*number);
}

/// One of a closed set of numbers, which has no nearest neighbour: any other is wrong.
std::optional<int> code(const json& stored, int lowest, int highest) {
    // The bounds of int are used here so that a wrong code is not pulled into the set: with 0 to
    // 3, a 9 stays 9 and is refused.
    const auto number = wholeNumber(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

// Year, month and day must all be usable numbers, or there is no date; an hour, minute or second
// that is not counts as 0.
std::optional<Date> date(const json& stored) {
    const auto year = wholeNumber(member(stored, "year"), 1, lastYear);
    const auto month = wholeNumber(member(stored, "month"), 1, lastMonth);
    const auto day = wholeNumber(member(stored, "day"), 1, lastDay);
    if (!year || !month || !day)
        return std::nullopt;
    const auto time = [&](std::string_view key, int last) {
        return wholeNumber(member(stored, key), 0, last).value_or(0);
    };
    return Date{*year, *month, *day, time("hour", lastHour), time("min", lastMinute), time("sec", leapSecond)};
}

/// Nothing if `stored` is no object.
const json::object_t& members(const json& stored) {
    static const json::object_t none;
    return stored.is_object() ? stored.get_ref<const json::object_t&>() : none;
}

// Writing by key throws on a stored number or text, so whatever is no object gives way to an empty
// one.
void makeObject(json& stored) {
    if (!stored.is_object())
        stored = json::object();
}

// The same order as `fields` in the date's `encode`, which pairs the two by index.
constexpr std::array<const char*, 6> dateKeys{"year", "month", "day", "hour", "min", "sec"};

} // namespace

// `find` gives the end on anything but an object, so a lookup inside a missing table also ends in
// the shared null.
const json& member(const json& object, std::string_view key) {
    static const json missing;
    const auto found = object.find(key);
    return found == object.end() ? missing : *found;
}

json& slot(json& object, std::string_view key) {
    makeObject(object);
    return object[key];
}

void decode(const json& stored, Bounded<int> field) {
    field.value = wholeNumber(stored, field.lowest, field.highest).value_or(field.value);
}

void decode(const json& stored, Bounded<double> field) {
    field.value = clamped(stored, field.lowest, field.highest).value_or(field.value);
}

// Only the number 1 sets the flag: a missing key or a JSON true clears it, whatever the field
// held.
void decode(const json& stored, Flag field) {
    field.value = stored == 1;
}

void decode(const json& stored, Lists field) {
    for (const auto& [code, entries] : members(stored)) {
        const auto mode = parseModeCode(code);
        if (!mode || !entries.is_array())
            continue;
        auto& list = field.value.list(*mode);
        // Entries past the list's length are ignored, and a shorter array leaves the rest: three
        // stored entries reach only elements 0 to 2.
        for (std::size_t index = 0; index < std::min(list.size(), entries.size()); ++index)
            decode(entries[index], Bounded{list[index], field.lowest, field.highest});
    }
}

void decode(const json& /*stored*/, AnyTable /*field*/) {}

void decode(const json& stored, int& value) {
    decode(stored, Bounded{value, 0, largestCount});
}

void decode(const json& stored, double& value) {
    decode(stored, Bounded<double>{value, 0, largestCount});
}

void decode(const json& stored, bool& value) {
    value = stored.is_boolean() ? stored.get<bool>() : value;
}

void decode(const json& stored, std::string& value) {
    if (stored.is_string())
        value = cutUtf8(stored.get_ref<const std::string&>(), longestName);
}

void decode(const json& stored, Date& value) {
    value = date(stored).value_or(value);
}

void decode(const json& stored, std::optional<Date>& value) {
    value = date(stored);
}

void decode(const json& stored, std::optional<Language>& value) {
    // "none", which `encode` writes for no choice, is not a language code and so reads as no
    // choice.
    value = stored.is_string() ? parseLanguage(stored.get<std::string>()) : std::nullopt;
}

void decode(const json& stored, ReminderConsent& value) {
    if (const auto answer = code(stored, -1, 1))
        value = static_cast<ReminderConsent>(*answer);
}

void decode(const json& stored, Purse& value) {
    if (stored.is_array() && stored.size() == 2) {
        decode(stored.front(), value.coins);
        decode(stored.back(), value.tokens);
    }
}

void decode(const json& stored, std::vector<int>& value) {
    if (!stored.is_array())
        return;
    value.clear();
    // An entry that is no whole number becomes 0 instead of being skipped, so the others keep
    // their places.
    for (const auto& entry : stored)
        value.push_back(code(entry, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).value_or(0));
}

void decode(const json& stored, PartFlags& value) {
    if (!stored.is_array())
        return;
    value.clear();
    for (const auto& part : stored) {
        auto& flags = value.emplace_back();
        if (part.is_array())
            for (const auto& item : part) {
                const auto flag = code(member(item, "unlock"), 0, 1);
                // An unreadable flag keeps its place as nullopt: [[{"unlock": 1}, {}], 5] gives a
                // part of true and nullopt, then an empty part.
                flags.push_back(flag ? std::optional(*flag == 1) : std::nullopt);
            }
    }
}

void decode(const json& stored, std::set<ModeCode>& value) {
    // Only adds: modes already in the set stay, even if stored as 0.
    for (const auto& [code, flag] : members(stored))
        if (const auto mode = parseModeCode(code); mode && flag == 1)
            value.insert(*mode);
}

void decode(const json& stored, std::map<int, int>& value) {
    for (const auto& [key, entry] : members(stored)) {
        const auto board = toNumber<int>(key);
        // An empty `board` compares below 1, so a key that is no number is skipped like "0"; a
        // score of -3 counts as 0.
        if (const auto score = wholeNumber(entry, 0, largestCount); board >= 1 && score)
            value[*board] = *score;
    }
}

void decode(const json& stored, std::map<std::string, RateState>& value) {
    for (const auto& [version, entry] : members(stored))
        if (const auto state = code(entry, 0, static_cast<int>(RateState::closed)))
            value[version] = static_cast<RateState>(*state);
}

void encode(json& stored, Bounded<int> field) {
    stored = field.value;
}

void encode(json& stored, Bounded<double> field) {
    stored = field.value;
}

void encode(json& stored, Flag field) {
    stored = field.value ? 1 : 0;
}

void encode(json& stored, Lists field) {
    makeObject(stored);
    for (const auto& [mode, list] : field.value.lists())
        stored[spelling(mode)] = list;
}

void encode(json& stored, AnyTable /*field*/) {
    if (!stored.is_structured())
        stored = json::object();
}

void encode(json& stored, int value) {
    stored = value;
}

void encode(json& stored, double value) {
    stored = value;
}

void encode(json& stored, bool value) {
    stored = value;
}

void encode(json& stored, const std::string& value) {
    stored = value;
}

void encode(json& stored, const Date& value) {
    makeObject(stored);
    const std::array fields{value.year, value.month, value.day, value.hour, value.min, value.sec};
    for (std::size_t index = 0; index < dateKeys.size(); ++index)
        stored[dateKeys.at(index)] = fields.at(index);
}

void encode(json& stored, const std::optional<Date>& value) {
    makeObject(stored);
    // An object without the date keys is how "no date" is stored; `date` finds no year in it.
    for (const char* key : dateKeys)
        stored.erase(key);
    if (value)
        encode(stored, *value);
}

void encode(json& stored, const std::optional<Language>& value) {
    stored = value ? spelling(*value) : "none";
}

void encode(json& stored, ReminderConsent value) {
    stored = static_cast<int>(value);
}

void encode(json& stored, Purse value) {
    stored = {value.coins, value.tokens};
}

void encode(json& stored, const std::vector<int>& value) {
    // An empty list leaves the stored one as it is, so clearing the field does not clear the box.
    if (!value.empty())
        stored = value;
}

void encode(json& stored, const PartFlags& value) {
    if (value.empty())
        return;
    if (!stored.is_array())
        stored = json::array();
    // Grows only: with four stored parts and two held, all four stay, and a new part starts as
    // null.
    stored.get_ref<json::array_t&>().resize(std::max(stored.size(), value.size()));
    for (std::size_t part = 0; part < value.size(); ++part) {
        json& items = stored[part];
        if (!items.is_array())
            items = json::array();
        items.get_ref<json::array_t&>().resize(std::max(items.size(), value[part].size()));
        // Each item is an object of its own, so that what a later version keeps beside the flag stays.
        for (std::size_t item = 0; item < value[part].size(); ++item)
            if (const auto& owned = value[part][item])
                slot(items[item], "unlock") = *owned ? 1 : 0;
    }
}

void encode(json& stored, const std::set<ModeCode>& value) {
    makeObject(stored);
    // Entries of known modes go first, so that a mode taken out of the set does not linger;
    // unknown codes stay.
    std::erase_if(stored.get_ref<json::object_t&>(),
                  [](const auto& entry) { return parseModeCode(entry.first).has_value(); });
    for (const auto mode : value)
        stored[spelling(mode)] = 1;
}

void encode(json& stored, const std::map<int, int>& value) {
    makeObject(stored);
    // The same test as in `decode`, so only keys that count as boards there are removed.
    std::erase_if(stored.get_ref<json::object_t&>(), [](const auto& entry) { return toNumber<int>(entry.first) >= 1; });
    for (const auto& [board, score] : value)
        stored[std::to_string(board)] = score;
}

void encode(json& stored, const std::map<std::string, RateState>& value) {
    makeObject(stored);
    // The states are numbers; anything else that a later version keeps here stays as it is.
    std::erase_if(stored.get_ref<json::object_t&>(), [](const auto& entry) { return entry.second.is_number(); });
    for (const auto& [version, state] : value)
        stored[version] = static_cast<int>(state);
}

} // namespace qdl::saved
