#pragma once

#include "platform/display/draw_list.hpp"
#include "platform/display/node.hpp"

namespace qdl {

/// A screen capture from `Stage::capture`, as large as the visible area.
class Snapshot : public Node {
public:
    explicit Snapshot(std::shared_ptr<const DrawList> picture = {}) : picture_(std::move(picture)) {}

    Rect localBounds() const override;
    void draw(Canvas& canvas) const override;

private:
    void onFreed() override { picture_.reset(); }

    std::shared_ptr<const DrawList> picture_;
};

} // namespace qdl
