#include "monkey/flying/wardrobe.hpp"

#include "framework/context.hpp"

#include <algorithm>
#include <vector>

namespace qdl {
namespace {

void mergeFlags(Catalogue& catalogue, const PartFlags& saved) {
    for (std::size_t slot = 0; slot < std::min(saved.size(), catalogue.size()); ++slot)
        for (std::size_t item = 0; item < std::min(saved[slot].size(), catalogue[slot].size()); ++item)
            if (const auto& owned = saved[slot][item])
                catalogue[slot][item].unlock = *owned;
}

} // namespace

void restoreWardrobe(FlyingRun& run, SaveData& box, bool isPaid) {
    run.datacprt = flyingCatalogue(isPaid);
    run.datacprtlmt = partLimits(isPaid);
    mergeFlags(run.datacprt, box.cur_cprtset);
    const std::vector<int>& saved = box.cur_chrset;
    // The world is joined into the names of files, so a number beyond the catalogue never reaches them.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const int number = slot < saved.size() ? saved[slot] : 1;
        run.datachr[slot] = number >= 1 && number <= run.slotSize(slot) ? number : 1;
    }
    storeWardrobe(run, box);
}

void storeWardrobe(const FlyingRun& run, SaveData& box) {
    box.cur_chrset.assign(run.datachr.begin(), run.datachr.end());
    box.cur_wld = run.world();
    box.cur_cprtset.clear();
    for (const auto& items : run.datacprt) {
        auto& flags = box.cur_cprtset.emplace_back();
        for (const PartItem& item : items)
            flags.emplace_back(item.unlock);
    }
}

void randomSetting(FlyingRun& run, Random& random) {
    for (std::size_t slot = 0; slot < slots; ++slot) {
        std::vector<int> owned;
        for (int number = 1; number <= run.slotSize(slot); ++number)
            if (run.item(slot, number).unlock)
                owned.push_back(number);
        // Drawn among the owned items alone, so that the draw ends; a slot with none owned wears its first.
        run.datachr[slot] = owned.empty() ? 1 : random.pick(owned);
    }
}

void dressAtRandom(const Context& context, FlyingRun& run) {
    randomSetting(run, context.platform.random);
    // One draw a slot, since only owned items are drawn: the draw's line, then the choice's.
    for (std::size_t slot = 0; slot < slots; ++slot) {
        context.platform.console.print("Part {} randomseed: {}", slot + 1, run.datachr[slot]);
        context.platform.console.print("Set part {} to randomseed: {}", slot + 1, run.datachr[slot]);
    }
    context.GM.bgwld = run.world();
    storeWardrobe(run, context.saveBox);
}

} // namespace qdl
