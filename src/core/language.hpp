#pragma once

#include "platform/display/graphics.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qdl {

enum class Language : std::uint8_t { en, ja, zhHans, zhHant };

/// "en", "ja", "zh-Hans" or "zh-Hant".
std::string_view spelling(Language language);
std::optional<Language> parseLanguage(std::string_view code);

/// The language to show on a device that prefers `code`; English where we have no texts for it.
Language languageForDevice(std::string_view code);

/// The forms that Chinese characters take in the language.
Script scriptOf(Language language);

} // namespace qdl
