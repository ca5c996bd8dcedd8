#pragma once

#include "platform/display/group.hpp"

#include <functional>

namespace qdl {

struct Context;

/// Where the three buttons under a monkey game's result stand, and what they do.
struct ResultRow {
    double y = 0;
    double left = 0; ///< x of Menu
    double middle = 0;
    double right = 0; ///< x of Share
    double scale = 1;
    std::function<void()> toMenu;
    std::function<void()> retry;
    std::function<void()> share;
};

/// Menu, Retry and Share; one visit in seven asks for a rating in Retry's place instead, with Retry in Menu's.
void addResultRow(const Context& context, const Handle<Group>& parent, const ResultRow& row);

} // namespace qdl
