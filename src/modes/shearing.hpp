#pragma once

#include "gameplay/mode.hpp"

namespace qdl {

/// The shearing mode has only its touch so far: a finger shears every sheep that it passes over.
class Shearing : public Mode {
public:
    static constexpr ModeTuning tuning{
        .opening = {.showsPrompt = true},
        .TabPopCoinRate = 8,
        .TabSpeedPlayer = 250ms,
    };

    using Mode::Mode;

    bool tap(Actor& target, const Touch& touch) override;

private:
    void shear(Actor& sheep);
};

} // namespace qdl
