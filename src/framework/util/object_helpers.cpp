/*
 * Sets one visibility on several objects in order; of {a, null, b} it changes `a` and leaves `b`
 * alone.
 */
#include "framework/util/object_helpers.hpp"

namespace qdl {

void toggleVisible(bool isVisible, std::initializer_list<Handle<Node>> objects) {
    for (const auto& object : objects) {
        if (!object)
            return;
        object->isVisible = isVisible;
    }
}

} // namespace qdl
