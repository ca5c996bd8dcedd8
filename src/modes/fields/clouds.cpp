/*
 * Scatters clouds over the map and, if asked, keeps them drifting down it. Each finished crossing
 * moves its cloud back to the top, reshapes it and starts the next one.
 */
#include "modes/fields/clouds.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"
#include "modes/sheep_objects.hpp"
#include "rules/span.hpp"

namespace qdl {
namespace {

constexpr int clouds = 4;
constexpr int pictures = 2;
constexpr int driftColumns = 16; ///< How far the wind takes a cloud sideways on its way down.
constexpr Span scaleTenths{11, 20};
constexpr Span tilts{-14, 15}; ///< Degrees.
constexpr Span driftSeconds{31, 50};

void reshape(Actor& cloud, Random& random) {
    // Dividing by 10.0 keeps the fraction, so scales run from 1.1 to 2.0.
    cloud.setScale(scaleTenths.draw(random) / 10.0);
    cloud.rotation = tilts.draw(random);
}

void cloudDrift(Play& play, Actor& cloud) {
    // The cloud is held by reference, so it must outlive its moves.
    const auto startAgain = [&play, &cloud] {
        // The drift is left out of the range so that a crossing ends within the map: at a width of
        // 40, a start at 24 or less ends at 40 or less.
        cloud.placeOn({play.random.upTo(play.tileEngine.width() - driftColumns), 0});
        reshape(cloud, play.random);
        cloudDrift(play, cloud);
    };
    cloud.moveTo({cloud.locX + driftColumns, play.tileEngine.height()},
                 {.time = 1s * driftSeconds.draw(play.random), .onComplete = startAgain});
}

} // namespace

void genClouds(Play& play, CloudMotion motion) {
    for (int count = 0; count < clouds; ++count) {
        const Cell cell = wholeMap(play.tileEngine).pick(play.random);
        Actor& cloud = *genMapObject(play, kinds::cloud, cell, {.set = play.random.upTo(pictures)});
        reshape(cloud, play.random);
        if (motion == CloudMotion::drifting)
            cloudDrift(play, cloud);
    }
}

} // namespace qdl
