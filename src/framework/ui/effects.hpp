#pragma once

#include "platform/display/node.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

class Timeline;

enum class ButtonEffect {
    press,        ///< darker and smaller
    release,      ///< undoes `press`
    elastic,      ///< snaps small and springs back
    elasticConst, ///< snaps small and springs to scale 1
    expand,       ///< swells and settles at scale 1; a mirrored object stays so
};

/// Effects relative to the object's present scale. The play scene passes its managed timeline.
void buttonFX(Timeline& timeline, const Handle<Node>& node, ButtonEffect effect);

/// Effects between fixed scales; it has no `elasticConst`.
void objEase(Timeline& timeline, const Handle<Node>& node, ButtonEffect effect);

/// A breath of life for a screen that waits: the object rises by `lift` points and sinks back, a step each half
/// `beat`. Steps and no glide, since every picture that changes has to be drawn: this costs two a beat. It goes on for
/// as long as the object lives.
void breathe(Timeline& timeline, const Handle<Node>& node, double lift = 1.5, Millis beat = 2400ms);

/// A quick "no": the object wags sideways and comes to rest at `restX`, and reddens for a moment.
void shakeNo(Timeline& timeline, const Handle<Node>& node, double restX);

} // namespace qdl
