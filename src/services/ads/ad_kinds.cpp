/*
 * Spells providers for the log, from a list that must keep the order of `AdProvider`.
 */
#include "services/ads/ad_kinds.hpp"

#include "core/spellings.hpp"

namespace qdl {

std::string_view spelling(AdProvider provider) {
    static constexpr Spellings<AdProvider::fallback> providers("admob", "fuse", "qdlcp", "fallback");
    return providers.of(provider);
}

} // namespace qdl
