/*
 * Formats diagnostic lines and hands each one to the single sink given at construction.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qdl {

/// Where the game's diagnostic lines go.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit Console(Sink sink) : sink_(std::move(sink)) {}

    // From `print`, the view points into a temporary string, so a sink that keeps lines must copy
    // them. An empty sink throws std::bad_function_call.
    void line(std::string_view text) const { sink_(text); }

    template <class... Args>
    void print(fmt::format_string<Args...> format, Args&&... args) const {
        line(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Sink sink_;
};

} // namespace qdl
