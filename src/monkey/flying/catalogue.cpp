/*
 * Lists what the shop sells in each slot and how far into each list an edition may go. Every call
 * builds a new catalogue, so changes to one do not reach the next. The free edition's catalogue
 * loses its later worlds but keeps the full part lists, so `partLimits` is what marks its range of
 * parts.
 */
#include "monkey/flying/catalogue.hpp"

namespace qdl {
namespace {

constexpr Currency coin = Currency::coin;
constexpr Currency gem = Currency::token; ///< the second currency is gems here

constexpr PartItem c(int cost, int z) {
    return {.costtype = coin, .cost = cost, .z = z};
}

constexpr PartItem g(int cost, int z) {
    return {.costtype = gem, .cost = cost, .z = z};
}

// Takes the layer first, unlike `c` and `g`: `owned(4, 550)` is on layer 4 and costs 550.
constexpr PartItem owned(int z, int cost = 0) {
    return {.unlock = true, .cost = cost, .z = z};
}

constexpr std::size_t freeWorlds = 5;

// An item's place in its list is its number in an Outfit, so add new items at the end.
Catalogue paidCatalogue() {
    // clang-format off
    return {{
        {owned(5), c(300, 5), c(450, 5), c(650, 5), c(550, 5), g(8, 5), c(850, 5), c(700, 5), c(1200, 5), g(18, 5),
         c(750, 5), c(900, 5), c(1350, 5)},
        {owned(6), c(500, 6), c(650, 6), c(800, 6), c(850, 6), c(700, 4), g(9, 6), g(15, 6)},
        {owned(3), c(650, 3), c(1050, 3), c(1350, 3), c(900, 3), c(1650, 3), g(19, 3), g(22, 3), g(26, 3),
         c(1850, 3)},
        // Item 7 comes with the game, though it carries a price.
        {owned(2), c(450, 4), c(350, 2), g(7, 2), c(600, 2), c(750, 4), owned(4, 550), c(1200, 2), g(8, 2), g(12, 4)},
        {owned(5), c(650, 1), c(750, 1), g(14, 1), g(10, 1), c(950, 5), c(900, 5), c(850, 1), g(22, 1), c(1850, 1),
         c(1450, 1), g(18, 1), c(1150, 1), g(16, 5), c(2150, 5), c(1750, 5)},
        {owned(1), c(1050, 1), c(1650, 1), c(2800, 1), g(34, 1), g(26, 1), c(3200, 1), c(2050, 1)},
    }};
    // clang-format on
}

} // namespace

Catalogue flyingCatalogue(bool isPaid) {
    Catalogue catalogue = paidCatalogue();
    if (!isPaid)
        catalogue[worldSlot].resize(freeWorlds);
    return catalogue;
}

std::array<int, slots> partLimits(bool isPaid) {
    if (isPaid)
        return {13, 8, 10, 11, 16, 8};
    // The last number has to agree with `freeWorlds`.
    return {6, 5, 5, 6, 8, 5};
}

} // namespace qdl
