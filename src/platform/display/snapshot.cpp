#include "platform/display/snapshot.hpp"

#include "platform/display/canvas.hpp"
#include "platform/display/stage.hpp"

namespace qdl {

Rect Snapshot::localBounds() const {
    return stage() != nullptr ? anchored(stage()->screen().visible().size()) : Rect();
}

void Snapshot::draw(Canvas& canvas) const {
    if (!picture_)
        return;
    const Color& ground = picture_->background;
    if (picture_->batches.empty()) // The first scene fades in from this, which is not worth a texture.
        canvas.quad(localBounds(), {}, TextureId::none,
                    {ground.r * fill.r, ground.g * fill.g, ground.b * fill.b, fill.a});
    else
        canvas.snapshot(picture_, localBounds(), fill);
}

} // namespace qdl
