#pragma once

#include <string_view>

namespace qdl {

/// A kind of object that the factory makes. The set is open: each family declares its own kinds in its folder, in
/// the namespace `kinds`, and the table of its profile says what each is made of. Kinds that the shared rules make
/// are declared beside those rules.
struct ObjectKind {
    std::string_view name; ///< As the rules call it, such as "player".

    constexpr bool operator==(const ObjectKind&) const = default;
};

} // namespace qdl
