#pragma once

#include "platform/display/sprite.hpp"

#include <vector>

namespace qdl {

/// The endless animations "gif1" to "gif9" of the banners in `GM.Link_GIF`.
std::vector<Sequence> ads_sqndata();

} // namespace qdl
