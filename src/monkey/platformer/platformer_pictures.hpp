#pragma once

#include "framework/ui/sheet_cell.hpp"
#include "platform/display/group.hpp"

namespace qdl {
struct Context;
}

/// The platformer's own sheets, by what their cells show. Its map, runner and controls lie in other folders.
namespace qdl::platformer {

inline constexpr SheetCell backdrop{"_bg", 384, 512, 1, SheetSet::world, 1};
inline constexpr SheetCell logo{"_ttl", 512, 128, 1, SheetSet::ui};
/// The runner cheering, on a grid of 42 points; the paid edition's picture is the same cell 36 on, in file 2.
inline constexpr SheetCell portrait{"_chr", 42, 42, 16, SheetSet::gameplay, 1};

/// The sky and floating islands behind the menu and the game-over screen, covering the visible area.
void addBackdrop(const Context& context, const Handle<Group>& parent);

/// The backdrop with the lettered title, which the menu shows while it fades into play.
void addTitleCard(const Context& context, const Handle<Group>& parent);

} // namespace qdl::platformer
