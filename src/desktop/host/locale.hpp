#pragma once

#include <string>
#include <string_view>

namespace qdl {

/// The user's locale for messages, without its encoding: "ja_JP".
std::string systemLocale();
/// A phone's name for the language of a locale: "ja" for "ja_JP", "zh-Hant" for "zh_TW". Such a name stays as it is.
std::string languageOf(std::string_view locale);

} // namespace qdl
