#pragma once

#include "platform/base/random.hpp"

#include <string>

namespace qdl {

/// The file of one of the studio's jingles, which greet the player at start-up and in reminders.
inline std::string drawMakerJingle(Random& cosmetic) {
    constexpr int jingles = 4;
    return "sfx_qdlvocal" + std::to_string(cosmetic.upTo(jingles)) + ".mp3";
}

} // namespace qdl
