#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qdl {

/// Replaces `word` wherever no letter touches it. `value` goes in as it stands.
std::string replaceText(std::string_view text, std::string_view word, std::string_view value);

/// 1234567 as "1,234,567".
std::string comma_value(std::int64_t number);

struct NumberStyle {
    int decimals = 2;
    std::string_view prefix;
    std::string_view negative = "-"; ///< goes before a negative amount; "()" goes around it
};

/// 1234.5 as "1,234.50".
std::string format_num(double amount, const NumberStyle& style = {});

/// Rounds half up to a number of decimal places: 1.25 to 1.3, and -2.5 to -2.
double roundidp(double number, int places = 0);

} // namespace qdl
