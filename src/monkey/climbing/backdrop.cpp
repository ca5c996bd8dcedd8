#include "monkey/climbing/backdrop.hpp"

#include "framework/context.hpp"
#include "framework/ui/images.hpp"
#include "monkey/climbing/climb_pictures.hpp"
#include "platform/display/shape.hpp"

#include <array>

namespace qdl {
namespace {

constexpr double columnHeight = 512;
constexpr double pictureDrop = 28;                  ///< of the picture's centre below the content's
constexpr double stripDrop = 32;                    ///< of the top strip's centre below the visible top
constexpr Color skyAbove = Color::hex(0xffcf9a);    ///< the colour at the top of the picture
constexpr Color jungleBelow = Color::hex(0x3f9f5a); ///< and at its foot

} // namespace

void newKfarBG(const Context& context, const Handle<Group>& parent, double speed) {
    const Screen& screen = context.platform.screen;
    const int world = context.GM.bgwld;
    const double y0 = screen.DCY + pictureDrop;
    const double yTop = y0 - columnHeight;
    // Tall screens see past the picture: the sky goes on above it, and the jungle below.
    const double split = y0;
    const auto band = [&](double top, double bottom, Color colour) {
        parent->makeAt<Shape>({screen.DCX, (top + bottom) / 2}, rectOutline({screen.DDW + 2, bottom - top}), colour)
            ->toBack();
    };
    genImageQDL(context, parent, climb::backdrop.inFile(world), {.at = {screen.DCX, y0}});
    genImageQDL(context, parent, climb::topStrip.inFile(world), {.at = {screen.DCX, screen.DT + stripDrop}})->toBack();
    band(split, screen.DB + 1, jungleBelow);
    band(screen.DT - 1, split, skyAbove);

    const SheetCell column = climb::wallColumn.inFile(world).plus(context.platform.cosmetic.whole(0, 1));
    const double left = screen.DL - screen.OX;
    const double right = screen.DR + screen.OX;
    const std::array<Vec2, 4> places{Vec2{left, y0}, Vec2{left, yTop}, Vec2{right, y0 + columnHeight / 2},
                                     Vec2{right, yTop + columnHeight / 2}};
    std::array<Handle<Sprite>, 4> walls;
    for (std::size_t index = 0; index < walls.size(); ++index) {
        walls[index] = genImageQDL(context, parent, column, {.at = places[index]});
        if (index >= 2)
            walls[index]->xScale = -1;
    }
    if (speed == 0)
        return;
    context.platform.enterFrame.add(walls[0], [&context, walls, speed, yTop, screen] {
        if (context.GM.pausing)
            return;
        for (const auto& wall : walls) {
            wall->y += speed;
            if (wall->y - columnHeight / 2 >= screen.DB)
                wall->y = yTop;
        }
    });
}

} // namespace qdl
