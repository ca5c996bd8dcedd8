#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qdl {

/// The spellings of an enum whose enumerators count from 0 to `last`. A list of the wrong length does not compile.
template <auto last>
class Spellings {
public:
    using Enum = decltype(last);
    static constexpr std::size_t count = static_cast<std::size_t>(last) + 1;

    template <typename... Words>
    requires(sizeof...(Words) == count) constexpr explicit Spellings(Words... words) : words_{words...} {}

    constexpr std::string_view of(Enum value) const { return words_.at(static_cast<std::size_t>(value)); }

    constexpr std::optional<Enum> parse(std::string_view word) const {
        const auto found = std::ranges::find(words_, word);
        return found == words_.end() ? std::nullopt : std::optional(static_cast<Enum>(found - words_.begin()));
    }

private:
    std::array<std::string_view, count> words_;
};

} // namespace qdl
