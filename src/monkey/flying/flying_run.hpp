#pragma once

#include "monkey/flying/catalogue.hpp"

namespace qdl {

/// What the flying game's menu, shop and play scene hand each other: the wardrobe. The world is `GM.bgwld`, always
/// the outfit's sixth entry, and the difficulty `GM.gpdfc`.
struct FlyingRun {
    Catalogue datacprt;                   ///< with the player's unlock flags
    std::array<int, slots> datacprtlmt{}; ///< per slot, the highest item on sale in this edition
    Outfit datachr{1, 1, 1, 1, 1, 1};     ///< the equipped set

    int world() const { return datachr[worldSlot]; }
    int slotSize(std::size_t slot) const { return static_cast<int>(datacprt[slot].size()); }
    const PartItem& item(std::size_t slot, int number) const {
        return datacprt[slot][static_cast<std::size_t>(number - 1)];
    }
};

} // namespace qdl
