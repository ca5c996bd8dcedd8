/*
 * Writes small PNG sheets with a known colour in each pixel, and reads them back whole and in
 * bands of rows. A band must hold the very pixels that the whole image holds in those rows, for
 * files with and without alpha, both pixel forms and a colour key. Damaged files must end in an
 * error that names them.
 */
#include "desktop/graphics/image_reading.hpp"
#include "fakes/fake_platform.hpp"
#include "platform/base/error.hpp"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>

namespace qdl::test {
namespace {

constexpr int sheetWidth = 8;
constexpr int sheetHeight = 64;

/// A colour of its own in every row and column, some of them see-through in part.
SDL_Color pixelAt(int x, int y) {
    // The largest values are 63 * 4 = 252 and 7 * 30 = 210, which still fit a byte, so no two
    // pixels share red and green and a shifted row or column shows up.
    constexpr int rowStep = 4;
    constexpr int columnStep = 30;
    constexpr Uint8 opaque = 255;
    // Every fifth row is see-through: row 0 entirely, row 5 with alpha 10, row 60 with alpha 120.
    return {static_cast<Uint8>(y * rowStep), static_cast<Uint8>(x * columnStep), 200,
            static_cast<Uint8>(y % 5 == 0 ? y * 2 : opaque)};
}

/// `bytesInPixel` is 4 for red, green, blue and alpha, 3 for a file without alpha.
std::filesystem::path writeSheet(const TemporaryFolder& files, int bytesInPixel) {
    // Both formats lay out their bytes as red, green, blue (and alpha) in memory on any machine,
    // the order of the fields in SDL_Color. That lets the loop copy 3 or 4 bytes straight from
    // `color.r`.
    const auto format = bytesInPixel == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, bytesInPixel * 8, format));
    for (int y = 0; y < sheetHeight; ++y) {
        for (int x = 0; x < sheetWidth; ++x) {
            const SDL_Color color = pixelAt(x, y);
            // Rows are `pitch` bytes apart, which may be more than the width times the bytes of a
            // pixel.
            auto* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytesInPixel;
            std::copy_n(&color.r, bytesInPixel, pixel);
        }
    }
    const auto file = files.path() / fmt::format("sheet{}.png", bytesInPixel);
    IMG_SavePNG(surface.get(), file.c_str());
    return file;
}

// GoogleTest's own comparison would not find this operator, since SDL_Color belongs to the global
// namespace; hence the ASSERT_TRUE with `==` below.
bool operator==(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(ImageReadingTest, ABandHoldsItsRowsAsTheWholeImageHoldsThem) {
    const TemporaryFolder files;
    struct Case {
        int bytesInPixel;
        Band band;
        PixelForm form;
        std::optional<unsigned> colorKey;
    };
    const unsigned keyOfRow12 = 48U << 16 | 30U << 8 | 200U; // Column 1 of row 12.
    // Row 12 lies at 12 / 64 = 0.19 of the height: inside the band from 0.1 to 0.3, but outside
    // the one from 0.9 to 1, so the key is tried with and without a match in the band.
    const Case cases[] = {{4, {0.25F, 0.5F}, PixelForm::premultiplied, {}},
                          {4, {0, 0.1F}, PixelForm::straight, {}},
                          {4, {0.9F, 1}, PixelForm::premultiplied, keyOfRow12},
                          {3, {0.1F, 0.3F}, PixelForm::premultiplied, keyOfRow12},
                          {3, {0.5F, 0.5F}, PixelForm::straight, {}}};
    for (const Case& test : cases) {
        const ImageSource image{writeSheet(files, test.bytesInPixel), test.colorKey};
        const ImageRows whole = readAside(image, test.form).get();
        const ImageRows band = readAside(image, test.form, test.band).get();
        const Rows wanted = rowsOf(test.band, sheetHeight);
        SCOPED_TRACE(testing::Message() << test.bytesInPixel << " bytes, rows " << wanted.first << " to "
                                        << wanted.end);

        EXPECT_EQ(whole.rows().count(), sheetHeight);
        // `height` remains that of the whole image, while the bitmap has only the band's rows; its
        // row y is row `first + y` of the sheet.
        EXPECT_EQ(band.height, sheetHeight);
        EXPECT_EQ(band.rows().first, wanted.first);
        EXPECT_EQ(band.rows().end, wanted.end);
        for (int y = 0; y < band.bitmap.height(); ++y)
            for (int x = 0; x < sheetWidth; ++x)
                ASSERT_TRUE(band.bitmap.at(x, y) == whole.bitmap.at(x, band.first + y)) << x << ", " << y;
    }
}

TEST(ImageReadingTest, ADamagedFileIsNamedInTheError) {
    const TemporaryFolder files;
    const auto sheet = writeSheet(files, 4);
    std::string bytes(std::filesystem::file_size(sheet), '\0');
    std::ifstream(sheet, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    // One file stops half way. The other keeps the PNG signature and header, which take 33 bytes,
    // and turns to rubbish within the next chunk.
    const std::string damaged[] = {bytes.substr(0, bytes.size() / 2), bytes.substr(0, 40) + std::string(200, 'x')};
    for (const std::string& content : damaged) {
        files.write("damaged.png", content);
        EXPECT_THAT(
            [&] {
                readAside({files.path() / "damaged.png"}, PixelForm::straight, Band{0.5F, 1}).get();
            },
            testing::ThrowsMessage<Error>(testing::HasSubstr("damaged.png")));
    }
}

} // namespace
} // namespace qdl::test
