#pragma once

#include "platform/base/error.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace qdl {

/// Nothing unless the whole of `text` is a finite number that a `Number` can hold.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    Number number{};
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isValid = fault == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isValid ? std::optional(number) : std::nullopt;
}

/// As `toNumber`, but throws an Error.
template <class Number>
Number parseNumber(std::string_view text) {
    if (const auto number = toNumber<Number>(text))
        return *number;
    throw Error('"' + std::string(text) + "\" is not a valid " + (std::is_integral_v<Number> ? "whole " : "") +
                "number");
}

} // namespace qdl
