#pragma once

#include "desktop/sdl.hpp"
#include "platform/base/geometry.hpp"

#include <filesystem>
#include <optional>
#include <span>

namespace qdl {

/// Pixels in memory: red, green, blue and alpha, a byte each, row by row without padding.
class Bitmap {
public:
    static constexpr double longestSide = 8192; ///< Pixels, of an image file that may be read.

    /// All see-through.
    Bitmap(int width, int height);
    explicit Bitmap(Surface anyFormat);

    /// Pixels of the colour `colorKey` (0xRRGGBB) become see-through. Throws an Error that names the file.
    static Bitmap load(const std::filesystem::path& file, std::optional<unsigned> colorKey = {});
    /// As a PNG. Throws an Error that names the file.
    void save(const std::filesystem::path& file) const;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    int pitch() const { return surface_->pitch; }
    SDL_Surface* surface() const { return surface_.get(); }

    std::span<SDL_Color> pixels() const;
    SDL_Color& at(int x, int y) const { return pixels()[y * width() + x]; }

    /// The smallest box around all that is not see-through in `area`; an empty one if there is nothing.
    SDL_Rect inkIn(const SDL_Rect& area) const;
    /// Whether nothing shows in the part `uv`, which runs from 0 to 1.
    bool isBlank(const Rect& uv) const;
    void premultiply();
    /// Pixels of the colour `key` (0xRRGGBB) become see-through.
    void clearColor(unsigned key);

private:
    Surface surface_;
};

} // namespace qdl
