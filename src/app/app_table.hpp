#pragma once

#include "core/build_switches.hpp"

#include <span>
#include <string_view>

namespace qdl {

struct AppRow {
    AppCode code;
    AppCode master;
    std::string_view name;   ///< of the free edition
    bool isPlayable = false; ///< it is finished: it is listed, and gets a desktop entry
};

/// Every app has the editions from 0, the free one, to this.
inline constexpr int lastEdition = 2;

/// Every app of the code base.
std::span<const AppRow> appTable();

/// Name, family, version and orientation of an edition of an app. Throws an Error if there is no such app or edition.
AppIdentity identifyApp(std::string_view code, int edition);

} // namespace qdl
