#pragma once

#include "services/ads/ad_kinds.hpp"

#include <vector>

namespace qdl {

struct BuildSwitches;

/// Lets every `threshold`-th call through.
struct CallCounter {
    int threshold = 0;
    int calls = 0;

    void count() { ++calls; }
    /// Whether the threshold is reached; if so, the count starts anew.
    bool takeTurn();
};

/// Who serves one kind of ad, and how often.
struct AdRotation {
    std::vector<AdProvider> pool; ///< a provider stands in it as often as its weight
    AdProvider pick;              ///< the last one drawn
    CallCounter counter;
};

struct AdPlan {
    explicit AdPlan(const BuildSwitches& build);

    AdRotation banner{{}, AdProvider::admob, {1}};
    AdRotation interstitial{{AdProvider::admob}, AdProvider::admob, {1}};
    AdRotation appWall{{AdProvider::qdlcp}, AdProvider::qdlcp};
    AdRotation popup{{AdProvider::qdlcp}, AdProvider::admob, {3}};
    AdRotation video{{AdProvider::fuse}, AdProvider::fuse};

    double appWallChance = 0.05; ///< that an app wall takes the place of an interstitial
    double bottomChance = 0.5;   ///< that a banner without a position goes to the bottom
};

} // namespace qdl
