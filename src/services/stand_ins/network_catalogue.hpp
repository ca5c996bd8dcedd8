#pragma once

#include "core/globals.hpp"

#include <string>
#include <vector>

namespace qdl {

struct Context;

/// What a real game network is told about a board or an achievement when the maker sets it up.
struct CatalogueEntry {
    std::string id;
    std::string title;
    std::string icon; ///< an asset of 128 points; without it the view shows a star
    ScoreOrder order = ScoreOrder::large;
    bool isTime = false; ///< its scores are hundredths of a second
};

/// The boards that the running app posts to, in the language in force.
std::vector<CatalogueEntry> boardCatalogue(const Context& context);
std::vector<CatalogueEntry> achievementCatalogue(const Context& context);

} // namespace qdl
