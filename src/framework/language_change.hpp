#pragma once

#include "core/language.hpp"

namespace qdl {

struct Context;

/// Puts a language in force: for the text table, the texts that `GM` keeps, and the fonts. Saves nothing.
void applyLanguage(const Context& context, Language language);

} // namespace qdl
