/*
 * Prints memory figures and JSON values to the console. Nested tables are printed by recursion,
 * each level indented past the key that holds it.
 */
#include "framework/spare/diagnostics.hpp"

#include "platform/base/console.hpp"

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr double kilobyte = 1024;
constexpr double megabyte = kilobyte * kilobyte;
constexpr std::size_t entryIndent = 2;
constexpr std::size_t arrowWidth = std::string_view("[] => ").size();

void printEntries(const Console& console, const nlohmann::json& table, std::size_t indent) {
    for (const auto& [key, value] : table.items()) {
        if (!value.is_structured()) {
            console.print("{:{}}[{}] => {}", "", indent, key, value.dump());
            continue;
        }
        // With indent 2 and the key "abc", the column is 2 + 3 + 6 = 11: the closing brace goes
        // there and the nested entries start at 13.
        const std::size_t column = indent + key.size() + arrowWidth;
        console.print("{:{}}[{}] => table: {} {{", "", indent, key, fmt::ptr(&value));
        printEntries(console, value, column + entryIndent);
        console.print("{:{}}}}", "", column);
    }
}

} // namespace

// `uordblks` leaves out blocks that malloc maps separately, so `hblkhd` is added. The texture
// figure is in megabytes, unlike the heap's kilobytes.
void checkMemory(const Console& console, std::size_t textureBytes) {
    const auto heap = mallinfo2();
    console.print("MEMORY = {:.3f} KB\tTEXTURE = {}", static_cast<double>(heap.uordblks + heap.hblkhd) / kilobyte,
                  static_cast<double>(textureBytes) / megabyte);
}

void table_print(const Console& console, const nlohmann::json& value) {
    if (value.is_structured()) {
        console.print("table: {} {{", fmt::ptr(&value));
        printEntries(console, value, entryIndent);
        console.line("}");
    } else {
        // `dump` would put quotes round a string, so a bare one is printed from its content.
        console.print("  {}", value.is_string() ? value.get<std::string>() : value.dump());
    }
    console.line("");
}

} // namespace qdl
