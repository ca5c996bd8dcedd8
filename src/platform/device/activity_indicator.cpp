/*
 * Builds a modal layer with a plate and a ring of eight dots, which a timer turns by one dot's
 * spacing every 100 ms. The caller gets the layer and removes it when the wait is over.
 */
#include "platform/device/activity_indicator.hpp"

#include "platform/device/overlay.hpp"
#include "platform/display/shape.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {
namespace {

constexpr Vec2 plateSize{72, 72};
constexpr double cornerRadius = 16;
constexpr int dotCount = 8;
constexpr double degreesApart = 360.0 / dotCount;
constexpr double ringRadius = 18;
constexpr double dotRadius = 4.5;
constexpr Millis stepTime = 100ms;

} // namespace

Handle<Group> makeActivityIndicator(Stage& stage, Timeline& timeline) {
    auto layer = overlay::makeModalLayer(stage);
    const auto plate = layer->make<Group>();
    overlay::addPlate(*plate, plateSize, overlay::paper, cornerRadius);

    const auto ring = plate->make<Group>();
    for (int dot = 1; dot <= dotCount; ++dot) {
        // Turns the point straight above the centre clockwise: dot 2, at 90 degrees, lands at (18,
        // 0).
        const Vec2 position = Transform::of({}, {1, 1}, dot * degreesApart)(Vec2{0, -ringRadius});
        // The colours run from one eighth of the way to ink up to full ink. With equal dots, a
        // step of one spacing would look like no movement.
        const Color color = mix(overlay::paper, overlay::ink, static_cast<double>(dot) / dotCount);
        ring->makeAt<Shape>(position, circleOutline(dotRadius), color);
    }
    // The ring owns the timer, so the timer ends with it and needs no cancelling.
    timeline.every(ring, stepTime, [ring] { ring->rotation += degreesApart; });
    return layer;
}

} // namespace qdl
