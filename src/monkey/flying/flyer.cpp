#include "monkey/flying/flyer.hpp"

#include "core/gm/configuration.hpp"
#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "monkey/flying/flying_pictures.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qdl {
namespace {

constexpr int layers = 7;
constexpr double swingFall = 120; ///< points a second, from which the parts swing forward

/// How far a part turns a frame, and where it stops, rising and falling; in degrees.
struct Swing {
    double back;
    double backLimit;
    double forward;
    double forwardLimit;
};

/// By slot. The body, slot 3, never turns.
constexpr std::array<Swing, partSlots> swings{{
    {1.75, -45, 2.5, 75},
    {3.5, -35, 2.5, 55},
    {0, 0, 0, 0},
    {4, -75, 6, 45},
    {3.5, -45, 4.5, 35},
}};

void swing(Node& part, const Swing& how, double fall) {
    if (fall < 0) {
        // A step that would pass the limit is not taken.
        if (part.rotation - how.back >= how.backLimit)
            part.rotation -= how.back;
    } else if (fall > swingFall) {
        part.rotation = std::min(part.rotation + how.forward, how.forwardLimit);
    }
}

} // namespace

SheetCell partCell(std::size_t slot, int number, bool isIcon) {
    const bool isLarge = slot == 0 || slot == partSlots - 1;
    const SheetCell& first =
        isLarge ? (isIcon ? fly::largeIcon : fly::largePart) : (isIcon ? fly::smallIcon : fly::smallPart);
    return first.plus(AppConfig::KYcpsf[slot] - 1 + number - 1);
}

std::string itemName(std::size_t slot, int number) {
    return fmt::format("item.{}.{}", slot + 1, number);
}

Handle<Group> newKYChr(const Context& context, const Handle<Group>& parent, const FlyingRun& run,
                       std::function<Vec2()> velocity) {
    const auto character = parent->make<Group>();
    std::array<Handle<Sprite>, partSlots> parts;
    for (int z = 1; z <= layers; ++z)
        for (std::size_t slot = 0; slot < partSlots; ++slot)
            if (run.item(slot, run.datachr[slot]).z == z)
                parts[slot] = genImageQDL(context, character, partCell(slot, run.datachr[slot]));
    // Named by slot and item, as the shop names its icons: what the monkey wears can be seen.
    for (std::size_t slot = 0; slot < partSlots; ++slot)
        if (parts[slot])
            parts[slot]->name = itemName(slot, run.datachr[slot]);
    context.platform.enterFrame.add(parts[0], [parts, velocity = std::move(velocity)] {
        const double fall = velocity().y;
        for (std::size_t slot = 0; slot < partSlots; ++slot)
            if (parts[slot])
                swing(*parts[slot], swings[slot], fall);
    });
    return character;
}

} // namespace qdl
