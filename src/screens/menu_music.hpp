#pragma once

namespace qdl {

struct Context;

/// Starts the menu's music on the music channel, unless it is playing already: the language choice begins it, and
/// the menu after it goes on with it.
void playMenuMusic(const Context& context);

} // namespace qdl
