#pragma once

// The stored form of each kind of value in the save box. `decode` leaves the value as it is where the stored one
// is of the wrong type, and takes a number beyond its range as the nearest bound; `encode` leaves alone what it does
// not know of a stored object.

#include "core/save_data.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qdl::saved {

/// Far enough below the largest int that adding to a stored count cannot overflow.
inline constexpr int largestCount = 1'000'000'000;
/// Bytes of a player's name, the only kind of text that a save holds. A longer one is cut at a whole character.
inline constexpr std::size_t longestName = 20;

/// A field with the range that its stored value must lie in. A plain int or double lies between 0 and `largestCount`.
template <typename Number>
struct Bounded {
    Number& value;
    Number lowest;
    Number highest;
};

/// Stored as 0 or 1.
struct Flag {
    bool& value;
};

/// Lists with the range of their entries.
struct Lists {
    ModeLists& value;
    int lowest = 0;
    int highest = largestCount;
};

/// A table whose content is not ours to read.
struct AnyTable {};

void decode(const nlohmann::json& stored, Bounded<int> field);
void decode(const nlohmann::json& stored, Bounded<double> field);
void decode(const nlohmann::json& stored, Flag field);
void decode(const nlohmann::json& stored, Lists field);
void decode(const nlohmann::json& stored, AnyTable field);
void decode(const nlohmann::json& stored, int& value);
void decode(const nlohmann::json& stored, double& value);
void decode(const nlohmann::json& stored, bool& value);
void decode(const nlohmann::json& stored, std::string& value);
void decode(const nlohmann::json& stored, Date& value);
void decode(const nlohmann::json& stored, std::optional<Date>& value);
void decode(const nlohmann::json& stored, std::optional<Language>& value);
void decode(const nlohmann::json& stored, ReminderConsent& value);
void decode(const nlohmann::json& stored, Purse& value);
void decode(const nlohmann::json& stored, std::vector<int>& value);
void decode(const nlohmann::json& stored, PartFlags& value);
void decode(const nlohmann::json& stored, std::set<ModeCode>& value);
void decode(const nlohmann::json& stored, std::map<int, int>& value);
void decode(const nlohmann::json& stored, std::map<std::string, RateState>& value);

void encode(nlohmann::json& stored, Bounded<int> field);
void encode(nlohmann::json& stored, Bounded<double> field);
void encode(nlohmann::json& stored, Flag field);
void encode(nlohmann::json& stored, Lists field);
void encode(nlohmann::json& stored, AnyTable field);
void encode(nlohmann::json& stored, int value);
void encode(nlohmann::json& stored, double value);
void encode(nlohmann::json& stored, bool value);
void encode(nlohmann::json& stored, const std::string& value);
void encode(nlohmann::json& stored, const Date& value);
void encode(nlohmann::json& stored, const std::optional<Date>& value);
void encode(nlohmann::json& stored, const std::optional<Language>& value);
void encode(nlohmann::json& stored, ReminderConsent value);
void encode(nlohmann::json& stored, Purse value);
void encode(nlohmann::json& stored, const std::vector<int>& value);
void encode(nlohmann::json& stored, const PartFlags& value);
void encode(nlohmann::json& stored, const std::set<ModeCode>& value);
void encode(nlohmann::json& stored, const std::map<int, int>& value);
void encode(nlohmann::json& stored, const std::map<std::string, RateState>& value);

/// Null if there is no such member, or `object` is no object.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);
/// The member to write to. What is no object becomes an empty one first.
nlohmann::json& slot(nlohmann::json& object, std::string_view key);

} // namespace qdl::saved
