#pragma once

#include "gameplay/profile.hpp"
#include "rules/harvest/harvest_profile.hpp"

namespace qdl {

/// What the rabbit family brings to the play scene.
extern const PlayProfile rabbitProfile;

/// The rabbit's numbers and names for the harvest.
extern const HarvestProfile rabbitHarvestProfile;

} // namespace qdl
