#pragma once

#include "core/sound_table.hpp"

#include <string_view>

namespace qdl {

/// The music and effects of the sheep family, which the rabbit plays too, from their `folder`.
void addSheepSounds(SoundTable& taud, std::string_view folder);

} // namespace qdl
