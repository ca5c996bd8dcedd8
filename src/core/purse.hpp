#pragma once

#include <cstdint>

namespace qdl {

/// In the flying game the second currency is shown as gems.
enum class Currency : std::uint8_t { coin, token };

struct Reward {
    Currency currency = Currency::coin;
    int amount = 0;

    bool operator==(const Reward&) const = default;
};

struct Purse {
    int coins = 0;
    int tokens = 0;

    int& operator[](Currency currency) { return currency == Currency::coin ? coins : tokens; }
    int operator[](Currency currency) const { return currency == Currency::coin ? coins : tokens; }

    void add(Reward reward) { (*this)[reward.currency] += reward.amount; }

    bool operator==(const Purse&) const = default;
};

} // namespace qdl
