#pragma once

#include "desktop/window/key_uses.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qdl {

/// One line of the option table, as --help shows it.
struct ManualOption {
    std::string names; ///< "-h,--help"
    std::string value; ///< What the help calls its value; empty for a flag.
    std::string help;
};

/// A path that the program reads or writes, and what it holds.
struct ManualFile {
    std::string_view path;
    std::string_view holds;
};

struct ManualPage {
    std::string_view program;
    std::string_view purpose;
    std::vector<ManualOption> options;
    std::vector<ManualFile> files;
    std::span<const KeyUse> keys;
};

/// The page in section 6 of the manual, in roff. It lists the playable apps too.
std::string roffOf(const ManualPage& page);

} // namespace qdl
