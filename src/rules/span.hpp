#pragma once

#include "platform/base/random.hpp"

namespace qdl {

/// An even draw among whole numbers, both ends included.
struct Span {
    int least = 0;
    int most = 0;

    int draw(Random& random) const { return random.whole(least, most); }
};

} // namespace qdl
