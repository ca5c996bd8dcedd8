#pragma once

#include "platform/display/sprite.hpp"

#include <optional>

namespace qdl {

struct Context;

/// The clearing with its ring, over the whole visible screen; a veil of `dimming` (0 to 1) quiets it behind texts.
Handle<Sprite> newKbisBG(const Context& context, const Handle<Group>& parent, std::optional<double> dimming = {});

} // namespace qdl
