#include "modes/fields/clouds.hpp"

#include "gameplay/actors/factory.hpp"
#include "gameplay/play.hpp"

namespace qdl {
namespace {

constexpr int clouds = 4;
constexpr int pictures = 2;
constexpr int driftColumns = 16; ///< How far the wind takes a cloud sideways on its way down.

void reshape(Actor& cloud, Random& random) {
    cloud.setScale(random.whole(11, 20) / 10.0);
    cloud.rotation = random.whole(-14, 15);
}

void cloudDrift(Play& play, Actor& cloud) {
    const auto startAgain = [&play, &cloud] {
        cloud.placeOn({play.random.upTo(play.tileEngine.width() - driftColumns), 0});
        reshape(cloud, play.random);
        cloudDrift(play, cloud);
    };
    cloud.moveTo({cloud.locX + driftColumns, play.tileEngine.height()},
                 {.time = 1s * play.random.whole(31, 50), .onComplete = startAgain});
}

} // namespace

void genClouds(Play& play, CloudMotion motion) {
    for (int count = 0; count < clouds; ++count) {
        const Cell cell = wholeMap(play.tileEngine).pick(play.random);
        Actor& cloud = *genMapObject(play, ObjectKind::cloud, cell, {.set = play.random.upTo(pictures)});
        reshape(cloud, play.random);
        if (motion == CloudMotion::drifting)
            cloudDrift(play, cloud);
    }
}

} // namespace qdl
