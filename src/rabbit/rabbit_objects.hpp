#pragma once

#include "gameplay/actors/factory.hpp"

#include <span>

namespace qdl::rabbit {

/// What the rabbit family's factory makes of each kind of object: sheets, cell sizes, sequences and lists.
std::span<const ObjectKindRow> rabbitObjectKinds();

} // namespace qdl::rabbit
