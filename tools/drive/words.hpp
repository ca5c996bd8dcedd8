#pragma once

#include "platform/base/geometry.hpp"
#include "platform/base/parse_number.hpp"

#include <fmt/core.h>

#include <utility>

namespace qdl::drive {

/// The words of a command, taken from the front. Each method throws an Error when the word is not what it wants.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {
        rest_ = rest_.substr(0, rest_.find_last_not_of(blanks) + 1);
        skipBlanks();
    }

    bool isEmpty() const { return rest_.empty(); }
    bool isOneLeft() const { return !isEmpty() && rest_.find_first_of(blanks) == std::string_view::npos; }

    std::string_view word() {
        if (isEmpty())
            throw Error("an argument is missing");
        const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(first.size());
        skipBlanks();
        return first;
    }

    /// All that is left, blanks included.
    std::string_view rest() { return std::exchange(rest_, {}); }

    Vec2 point() { return {parseNumber<double>(word()), parseNumber<double>(word())}; }

    template <class Number>
    Number amount() {
        const auto number = parseNumber<Number>(word());
        if (number < 0)
            throw Error(fmt::format("{} is negative", number));
        return number;
    }

    void expectEnd() const {
        if (!isEmpty())
            throw Error(fmt::format("\"{}\" is one argument too many", rest_));
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size())); }

    std::string_view rest_;
};

} // namespace qdl::drive
