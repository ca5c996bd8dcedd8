#pragma once

#include "platform/audio/mixer.hpp"

#include <memory>

namespace qdl {

class Console;

/// The mixer that plays through the sound card; if there is none, a console line and a silent one.
/// A process can have one at a time.
std::unique_ptr<Mixer> openSpeakers(const Console& console);

} // namespace qdl
