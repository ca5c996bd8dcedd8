/*
 * GoogleTest finds these functions through the namespace of the printed type, so they must stay in
 * `qdl`. A test file has to include them wherever it compares such values, or it falls back to raw
 * bytes.
 */
#pragma once

#include "platform/base/color.hpp"
#include "platform/base/geometry.hpp"
#include "platform/device/date.hpp"
#include "platform/tilemap/grid.hpp"

#include <fmt/format.h>

#include <ostream>

// How a failed expectation shows the platform's values, in place of a dump of their bytes.

namespace qdl {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << fmt::format("cell ({}, {})", cell.x, cell.y);
}

inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", box.left, box.top, box.right, box.bottom);
}

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

// Parts are padded with zeros: Date{2027, 1, 1} shows as 2027-01-01T00:00:00.
inline void PrintTo(const Date& date, std::ostream* out) {
    *out << fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.min,
                        date.sec);
}

} // namespace qdl
