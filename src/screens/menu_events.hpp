#pragma once

namespace qdl {

struct Context;

/// Logs that the main menu shows, with the purse and the levels unlocked.
void logMainMenu(const Context& context);

} // namespace qdl
