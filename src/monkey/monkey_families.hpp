#pragma once

#include "services/family_code.hpp"

#include <span>

namespace qdl {

/// The code of each monkey game: its data module and its scenes, which play it without the shared play scene.
std::span<const FamilyCode> monkeyFamilies();

} // namespace qdl
