#pragma once

#include <string_view>

namespace qdl {

/// What the stand-ins say for themselves.
struct Phrases {
    const char* linkNotSet;
    const char* linkNotOpened;
    const char* noTextMessages;
    const char* copied;
};

/// Like a phone's own dialogs, they follow the device's language and not the game's.
Phrases phrasesIn(std::string_view language);

} // namespace qdl
