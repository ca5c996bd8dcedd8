#pragma once

#include "gameplay/actors/factory.hpp"

#include <span>

namespace qdl {

/// What the sheep family's factory makes of each kind of object: sheets, cell sizes, sequences and lists.
std::span<const ObjectKindRow> sheepObjectKinds();

} // namespace qdl
