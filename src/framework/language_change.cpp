/*
 * Stores the language before GM refreshes its locale data, and gives the stage the script that
 * belongs to it.
 */
#include "framework/language_change.hpp"

#include "framework/context.hpp"

namespace qdl {

void applyLanguage(const Context& context, Language language) {
    context.globals.lng = language;
    context.platform.stage.script = scriptOf(language);
    context.GM.udtLocaleData();
    context.platform.console.line("locale data updated");
}

} // namespace qdl
