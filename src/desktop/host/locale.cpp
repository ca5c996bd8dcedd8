/*
 * Finds the user's locale in the environment and reduces a locale to the name of its language.
 */
#include "desktop/host/locale.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace qdl {

std::string systemLocale() {
    // In the order of precedence that POSIX gives them; an empty one counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view setting = value;
        const std::string_view locale = setting.substr(0, setting.find_first_of(".@"));
        // Ends the search instead of trying the next variable: LC_ALL=C.UTF-8 gives en_US even if
        // LANG is ja_JP.
        if (locale == "C" || locale == "POSIX")
            break;
        return std::string(locale);
    }
    return "en_US";
}

std::string languageOf(std::string_view locale) {
    constexpr std::array<std::string_view, 4> traditionalMarks{"Hant", "TW", "HK", "MO"};
    const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
    // A bare "zh" names no script; the game decides what it means, as for a phone's own setting.
    if (language != "zh" || locale == "zh")
        return std::string(language);
    // The marks may stand anywhere in the locale: "zh_HK" and "zh-Hant" are traditional, "zh_CN"
    // has none and is simplified.
    const bool isTraditional =
        std::ranges::any_of(traditionalMarks, [locale](auto mark) { return locale.find(mark) != locale.npos; });
    return isTraditional ? "zh-Hant" : "zh-Hans";
}

} // namespace qdl
