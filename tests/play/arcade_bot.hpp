#pragma once

#include "drive/driver.hpp"
#include "platform/base/random.hpp"

namespace qdl {

/// Plays an arcade game by sight and without a plan: a few times a second it taps one of the things on show.
class ArcadeBot {
public:
    explicit ArcadeBot(drive::Driver& driver) : driver_(driver) {}

    /// From the start prompt. Returns false if the closing alert has not come within `limit`.
    [[nodiscard]] bool playToClosingAlert(Millis limit = 300s);

private:
    void tapSomething();

    drive::Driver& driver_;
    Random whim_{1};
};

} // namespace qdl
