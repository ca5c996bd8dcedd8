#pragma once

#include <string_view>

namespace qdl {

/// A list of actors that several modes of one family share, declared in the family's folder in the namespace `lists`
/// beside its kinds. Two are the same list when their names are. Lists are made only at compile time, so a name
/// outlives every pool that keeps a list by it.
struct ActorList {
    consteval explicit ActorList(std::string_view listName) : name(listName) {}

    std::string_view name;

    constexpr bool operator==(const ActorList&) const = default;
};

} // namespace qdl
