/*
 * Starts a game with a tap on the centre of the screen, then taps a random visible "gadget" every
 * four frames until the log gains an "arcade_over" or the time limit passes.
 */
#include "play/arcade_bot.hpp"

#include "platform/platform.hpp"

namespace qdl {

bool ArcadeBot::playToClosingAlert(Millis limit) {
    constexpr int framesBetweenTaps = 4;
    const Platform& platform = driver_.platform();
    const Millis deadline = platform.now() + limit;
    // The log may hold earlier games of the same driver, so the end shows as a change in the
    // count.
    const int earlierGames = driver_.timesLogged("arcade_over");
    driver_.tap(platform.screen.centre());
    while (driver_.timesLogged("arcade_over") == earlierGames) {
        if (platform.now() > deadline)
            return false;
        tapSomething();
        driver_.frames(framesBetweenTaps);
    }
    return true;
}

void ArcadeBot::tapSomething() {
    std::vector<Vec2> targets;
    for (const drive::SeenSprite& sprite : driver_.sprites("gadget"))
        if (driver_.platform().screen.visible().contains(sprite.box.centre()))
            targets.push_back(sprite.box.centre());
    if (targets.empty())
        return;
    const Vec2 target = whim_.pick(targets);
    driver_.down(target);
    driver_.up(target);
}

} // namespace qdl
