#pragma once

#include "services/family_code.hpp"

#include <span>

namespace qdl {

/// The rabbit's code: its data module, its screens and the play scene with the rules of its modes.
std::span<const FamilyCode> rabbitFamilies();

} // namespace qdl
