#pragma once

#include "platform/base/color.hpp"

#include <optional>
#include <string_view>

namespace qdl {

class Random;

/// Each game has this many variations, numbered from 1 in rising rarity. The first is the plain game.
inline constexpr int incidentCount = 6;

/// How an incident is announced.
struct Fanfare {
    Color color;
    std::optional<std::string_view> sound;
};

int drawIncident(Random& random);
Fanfare fanfareOf(int incident);

} // namespace qdl
