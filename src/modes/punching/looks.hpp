#pragma once

#include "modes/punching/kinds.hpp"

namespace qdl::punch {

/// Makes `target` one of `kind`, with one of that kind's faces.
void dress(Actor& target, Kind kind, Random& random);
/// Shows the face that it makes when it is punched.
void wince(Actor& target, Random& random);

} // namespace qdl::punch
