#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

namespace qdl {

class Console;

/// Writes the heap in use and the given texture memory to the console.
void checkMemory(const Console& console, std::size_t textureBytes);

/// Dumps a value to the console, one entry a line.
void table_print(const Console& console, const nlohmann::json& value);

} // namespace qdl
