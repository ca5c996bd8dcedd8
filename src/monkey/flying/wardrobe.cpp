#include "monkey/flying/wardrobe.hpp"

#include "framework/context.hpp"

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

void restoreWardrobe(const Context& context, FlyingRun& run) {
    const bool isPaid = context.build.APP_PLUS == 1;
    run.datacprt = flyingCatalogue(isPaid);
    run.datacprtlmt = partLimits(isPaid);
    mergeFlags(run.datacprt, context.saveBox.cur_cprtset);
    const std::vector<int>& saved = context.saveBox.cur_chrset;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const int number = slot < saved.size() ? saved[slot] : 1;
        run.datachr[slot] = number >= 1 && number <= run.slotSize(slot) ? number : 1;
    }
    context.GM.bgwld = run.datachr[worldSlot];
    storeWardrobe(context, run);
}

void storeWardrobe(const Context& context, const FlyingRun& run) {
    SaveBox& box = context.saveBox;
    box.cur_chrset.assign(run.datachr.begin(), run.datachr.end());
    box.cur_wld = context.GM.bgwld;
    box.cur_cprtset.clear();
    for (const auto& items : run.datacprt) {
        auto& flags = box.cur_cprtset.emplace_back();
        for (const PartItem& item : items)
            flags.emplace_back(item.unlock);
    }
}

void randomSetting(const Context& context, FlyingRun& run) {
    for (std::size_t slot = 0; slot < slots; ++slot) {
        std::vector<int> owned;
        for (int number = 1; number <= run.slotSize(slot); ++number)
            if (run.item(slot, number).unlock)
                owned.push_back(number);
        run.datachr[slot] = owned.empty() ? 1 : context.platform.random.pick(owned);
        context.platform.console.print("Set part {} to randomseed: {}", slot + 1, run.datachr[slot]);
    }
    context.GM.bgwld = run.datachr[worldSlot];
    storeWardrobe(context, run);
}

} // namespace qdl
