/*
 * Converts between languages and their codes, and picks the language for a device and the
 * character forms for a language.
 */
#include "core/language.hpp"

#include "core/spellings.hpp"

namespace qdl {
namespace {

constexpr Spellings<Language::zhHant> languages("en", "ja", "zh-Hans", "zh-Hant");

} // namespace

std::string_view spelling(Language language) {
    return languages.of(language);
}

std::optional<Language> parseLanguage(std::string_view code) {
    return languages.parse(code);
}

// Without the first test a bare "zh", which is none of the four codes, would end in English as
// "fr" does.
Language languageForDevice(std::string_view code) {
    return code == "zh" ? Language::zhHant : parseLanguage(code).value_or(Language::en);
}

Script scriptOf(Language language) {
    switch (language) {
    case Language::zhHans: return Script::simplifiedChinese;
    case Language::zhHant: return Script::traditionalChinese;
    case Language::en: // No Chinese characters to shape, so the platform's usual forms.
    case Language::ja: break;
    }
    return Script::japanese;
}

} // namespace qdl
