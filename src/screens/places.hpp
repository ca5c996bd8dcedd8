#pragma once

#include "platform/display/screen.hpp"

/// Where several screens put the same thing, so that it stays put from one to the next.
namespace qdl::place {

/// The middle of the logo or banner at the top.
constexpr Vec2 heading(const Screen& screen) {
    return {screen.DCX, screen.DT / 2 + 40};
}

constexpr Vec2 backButton(const Screen& screen) {
    return {screen.DL + 60, screen.DB - 36};
}

} // namespace qdl::place
