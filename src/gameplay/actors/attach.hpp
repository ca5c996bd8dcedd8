#pragma once

#include "platform/base/geometry.hpp"

namespace qdl {

class Actor;

struct Attach {
    Vec2 offset;           ///< Level points.
    bool nonestop = false; ///< The add-on plays on while its host stands still.
    bool scale = false;    ///< It is mirrored with its host.
    bool fixseq = false;   ///< It keeps its own sequence.
};

/// Puts a rider or a rocket on its host and has it play along. It goes when the host is knocked out.
void objAttach(const Actor& host, Actor& addOn, const Attach& attach = {});

} // namespace qdl
