/*
 * Stores a colour as four doubles, and makes or blends colours at compile time. Nothing clamps a
 * component, so a level, alpha or share outside 0 to 1 goes through as it is.
 */
#pragma once

namespace qdl {

/// Components run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color white(double alpha = 1) { return grey(1, alpha); }
    static constexpr Color black(double alpha = 1) { return grey(0, alpha); }
    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, double alpha = 1) {
        // Shifts bind tighter than `&`, so each byte is moved down before it is masked: 0x55b2f5
        // gives 85, 178 and 245, each divided by 255. Bits above the lowest 24 are dropped.
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// The colour `share` of the way from `from` to `to`.
constexpr Color mix(const Color& from, const Color& to, double share) {
    const auto blend = [share](double a, double b) { return a * (1 - share) + b * share; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

} // namespace qdl
