#include "desktop/graphics/png_rows.hpp"

#include "platform/base/error.hpp"

#include <fmt/core.h>
#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qdl {
namespace {

constexpr int bytesInPixel = 4;
constexpr png_byte opaqueAlpha = 0xFF;

/// What libpng needs for one file. libpng reports its errors by a long jump, over which no object with a destructor
/// may live: they are kept here, and the functions that call libpng hold none.
struct Reading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::array<char, 200> error{};

    Reading() = default;
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (file != nullptr)
            std::fclose(file);
    }
};

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    auto& error = static_cast<Reading*>(png_get_error_ptr(png))->error;
    std::strncpy(error.data(), message, error.size() - 1);
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// Reads up to the first row, and asks for red, green, blue and alpha, a byte each, whatever the file holds. False
/// after an error of libpng.
bool readHeader(Reading& reading, bool& isInterlaced) {
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(png_jmpbuf(png)) != 0) // NOLINT(cert-err52-cpp): libpng has no other way to report an error.
        return false;
    png_init_io(png, reading.file);
    png_read_info(png, info);
    isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, opaqueAlpha, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool readRow(Reading& reading, png_bytep row) {
    png_structp png = reading.png;
    if (setjmp(png_jmpbuf(png)) != 0) // NOLINT(cert-err52-cpp)
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

} // namespace

bool readPngRows(const std::filesystem::path& file, int rows, const RowTaker& take) {
    const auto failure = [&file](std::string_view reason) {
        return Error(fmt::format("cannot read the image {}: {}", file.string(), reason));
    };
    Reading reading;
    reading.file = std::fopen(file.c_str(), "rb");
    if (reading.file == nullptr)
        throw failure(std::strerror(errno));
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, fail, ignore);
    reading.info = reading.png != nullptr ? png_create_info_struct(reading.png) : nullptr;
    if (reading.info == nullptr)
        throw failure("no room");
    bool isInterlaced = false;
    if (!readHeader(reading, isInterlaced))
        throw failure(reading.error.data());
    if (isInterlaced)
        return false;
    const auto width = static_cast<int>(png_get_image_width(reading.png, reading.info));
    const auto height = static_cast<int>(png_get_image_height(reading.png, reading.info));
    // The transforms above make four bytes a pixel of every kind of file; a row of any other size would overrun.
    if (png_get_rowbytes(reading.png, reading.info) != static_cast<std::size_t>(width) * bytesInPixel)
        throw failure("a row of an unexpected size");
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(width));
    static_assert(sizeof(SDL_Color) == bytesInPixel);
    for (int row = 0; row < std::min(rows, height); ++row) {
        if (!readRow(reading, reinterpret_cast<png_bytep>(pixels.data())))
            throw failure(reading.error.data());
        take(row, pixels);
    }
    return true;
}

} // namespace qdl
