#pragma once

#include "platform/base/color.hpp"
#include "platform/time/millis.hpp"

#include <map>

namespace qdl {

/// The colours of the few cells that have one, each fading on its own. Times are on the map's clock.
class TileTints {
public:
    struct Place {
        int layer = 0;
        int index = 0;

        friend auto operator<=>(Place, Place) = default;
    };

    void fade(Place place, Color color, Millis now, Millis time) {
        fades_.insert_or_assign(place, Fade{at(place, now), color, now, time});
    }

    Color at(Place place, Millis now) const {
        const auto found = fades_.find(place);
        if (found == fades_.end())
            return Color::white();
        const Fade& fade = found->second;
        return mix(fade.from, fade.to, fade.time <= 1ms ? 1 : progress(now - fade.start, fade.time));
    }

private:
    struct Fade {
        Color from;
        Color to;
        Millis start;
        Millis time;
    };

    std::map<Place, Fade> fades_;
};

} // namespace qdl
