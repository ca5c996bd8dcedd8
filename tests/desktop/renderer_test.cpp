/*
 * Draws small scenes into bitmaps and compares single pixels, or whole pictures with one another,
 * on each renderer. Scenes are built under `root`, and `photograph()` draws them through the
 * darkroom that `DrawnPlatform` makes on first use. Messages to the console land in `lines`, which
 * tells whether a file was tried and how often it was complained about. The tests without a
 * renderer look at the draw list or the glyph boxes directly.
 */
#include "drawn_platform.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/display/text.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Alpha is not compared. The slack of 3 allows for rounding, and the unary plus prints the
// channels as numbers instead of characters.
MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return distance(arg, {Uint8(red), Uint8(green), Uint8(blue)}) <= 3;
}

/// Every test runs on each of SDL's renderers that the game may get.
struct RendererTest : testing::TestWithParam<const char*>, DrawnPlatform {
    // The platform is already built when this runs, but its darkroom is not: that waits for the
    // first photograph, so the hint is set in time.
    RendererTest() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }
    ~RendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    // Every call writes the same `plain.png`, so the images of one test have to share a colour.
    // The place is the centre: the image covers 80 to 120 both ways.
    Handle<Image> addImage(SDL_Color color) {
        Bitmap bitmap(40, 40);
        std::ranges::fill(bitmap.pixels(), color);
        bitmap.save(files.path() / "plain.png");
        return root->makeAt<Image>({100, 100}, "plain.png", 40, 40);
    }
};

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_P(RendererTest, AlphaAndFillMultiplyIntoTheGround) {
    platform.stage.background = {0, 0, 1};
    const auto image = addImage({255, 255, 0, 128});
    image->alpha = 0.5;
    image->fill = {1, 0.5, 1};
    root->makeAt<Shape>({200, 100}, rectOutline({40, 40}), Color{1, 0, 0, 0.5});

    const Bitmap photo = photograph();
    // The image's opacity is 128 / 255 * 0.5 = 0.25. Red gives 255 * 0.25 = 64, green is halved by
    // the fill to 32, and the blue ground keeps 255 * 0.75 = 191.
    EXPECT_THAT(photo.at(100, 100), IsColor(64, 32, 191));
    EXPECT_THAT(photo.at(200, 100), IsColor(128, 0, 127));
}

TEST_P(RendererTest, ASnapshotLooksLikeWhatWasCaptured) {
    platform.stage.background = {0, 0.5, 0};
    addImage({255, 0, 0, 200});
    const Bitmap original = photograph();

    // The second round captures a scene that is itself a snapshot, so losses would add up. The
    // capture has to come before the children are removed, or it would be empty.
    for (int depth = 0; depth < 2; ++depth) {
        const auto picture = platform.stage.capture(*root);
        root->removeChildren();
        root->makeAt<Snapshot>(platform.screen.centre(), picture);
    }
    EXPECT_EQ(differences(photograph(), original, 6), 0) << "beyond the rounding of three blends";
}

TEST_P(RendererTest, AnEmptySnapshotIsItsBackground) {
    platform.stage.background = {0, 1, 1};
    const auto cover = root->makeAt<Snapshot>(platform.screen.centre(), platform.stage.capture(*root));
    cover->fill = {1, 0.5, 1};
    cover->alpha = 0.5;
    platform.stage.background = {1, 0, 0};
    // The snapshot keeps the cyan of the time of its capture. The fill makes it (0, 128, 255), and
    // half of that over half of the new red gives (128, 64, 128).
    EXPECT_THAT(photograph().at(100, 100), IsColor(128, 64, 128));
}

TEST_P(RendererTest, WhatAnOpaqueCoverHidesIsNeitherLoadedNorDrawn) {
    files.write("torn.png", "\x89PNG\r\n\x1a\n and no more");
    platform.stage.background = {0, 1, 1};
    // Captured before the image is added, so the cover consists of the cyan background alone.
    auto nothing = platform.stage.capture(*root);
    root->makeAt<Image>({100, 100}, "torn.png", 40, 40);
    const auto cover = root->makeAt<Snapshot>(platform.screen.centre(), std::move(nothing));
    platform.stage.background = {1, 0, 0};

    EXPECT_THAT(photograph().at(100, 100), IsColor(0, 255, 255));
    EXPECT_THAT(lines, testing::IsEmpty());
    // A cover that lets something through makes the image under it count again: now the file is
    // tried and reported, and cyan mixes with red to grey.
    cover->alpha = 0.5;
    EXPECT_THAT(photograph().at(100, 100), IsColor(128, 128, 128));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("torn.png")));
}

TEST(CoverTest, OnlyTwoOpaqueHalvesOfABoxAroundTheViewHideWhatLiesUnder) {
    constexpr Rect visible{0, 0, 480, 320};
    struct Case {
        std::vector<std::array<float, 2>> corners;
        std::vector<int> indices;
        std::uint8_t alpha;
        bool hides;
    };
    const std::vector<std::array<float, 2>> box{{-10, -10}, {490, -10}, {-10, 330}, {490, 330}};
    // Corners that miss the view by 0.0001 still count as covering it, as rounding may cause that;
    // a gap of 0.01, as in `small`, does not.
    const std::vector<std::array<float, 2>> edge{{-0.0001F, 0}, {479.9999F, 0}, {-0.0001F, 320}, {479.9999F, 320}};
    const std::vector<std::array<float, 2>> small{{0.01F, 0}, {480, 0}, {0.01F, 320}, {480, 320}};
    // Corners 0 to 3 are top left, top right, bottom left and bottom right. The first two cases
    // split the box along either diagonal. In the third, both triangles stand on the top edge and
    // overlap, which leaves a gap at the bottom. Alpha 254 is just short of opaque.
    const Case cases[] = {{box, {0, 1, 2, 1, 3, 2}, 255, true},  {box, {0, 1, 3, 0, 3, 2}, 255, true},
                          {box, {0, 1, 2, 0, 1, 3}, 255, false}, {box, {0, 1, 2, 1, 3, 2}, 254, false},
                          {edge, {0, 1, 2, 1, 3, 2}, 255, true}, {small, {0, 1, 2, 1, 3, 2}, 255, false}};
    for (const Case& test : cases) {
        DrawList list{.background = Color::black()};
        // The first batch is a plain triangle that the cover may hide. It takes 3 vertices and 3
        // indices, so the cover starts at index 3 and its corner numbers are shifted by 3.
        list.batches = {{.indexCount = 3}, {.firstIndex = 3, .indexCount = 6}};
        list.vertices = {{}, {.x = 5}, {.y = 5}};
        list.indices = {0, 1, 2};
        for (const auto [x, y] : test.corners)
            list.vertices.push_back({x, y, {0, 0, test.alpha, test.alpha}});
        for (const int index : test.indices)
            list.indices.push_back(index + 3);

        // There is a result only if something is hidden. The cover is then replaced by a
        // background of its colour, and as it was the last batch, none remain.
        const auto shown = withoutHidden(list, visible);
        EXPECT_EQ(shown.has_value(), test.hides) << test.indices[3] << test.indices[4] << test.indices[5];
        if (shown) {
            EXPECT_TRUE(shown->batches.empty());
            EXPECT_EQ(shown->background, (Color{0, 0, 1}));
        }
    }
}

TEST_P(RendererTest, BatchesShareADrawCallOnlyWhereThePictureStaysTheSame) {
    const auto addBox = [this](Vec2 place) { root->makeAt<Shape>(place, rectOutline({20, 20}), Color{0, 0, 1}); };
    const auto drawCalls = [this] {
        DrawList list;
        platform.stage.draw(list);
        return planDrawCalls(list).size();
    };
    addBox({100, 100});
    addImage({255, 0, 0, 255});
    addBox({200, 100});
    EXPECT_EQ(drawCalls(), 2U) << "the second box is clear of the image";

    // The second image hides the second box and can join the first image. The third box spans 110
    // to 130 and overlaps the first image, which ends at 120, so drawing it along with the earlier
    // boxes would put it underneath: a third call.
    addImage({255, 0, 0, 255})->x = 200;
    addBox({120, 100});
    EXPECT_EQ(drawCalls(), 3U);
    const Bitmap photo = photograph();
    EXPECT_THAT(photo.at(100, 100), IsColor(255, 0, 0));
    EXPECT_THAT(photo.at(200, 100), IsColor(255, 0, 0));
    EXPECT_THAT(photo.at(115, 100), IsColor(0, 0, 255));
}

TEST_P(RendererTest, ASheetShowsRowsThatTheFirstPictureLeftOut) {
    Bitmap sheet(40, 120);
    std::ranges::fill(sheet.pixels(), SDL_Color{255, 0, 0, 255});
    // Rows 40 to 79, the second of three cells, are green and the others red.
    std::ranges::fill(sheet.pixels().subspan(40UL * 40, 40UL * 40), SDL_Color{0, 255, 0, 255});
    sheet.save(files.path() / "sheet.png");
    const Sheet cells{"sheet.png", 40, 40, 40, 120};

    root->makeAt<Image>({100, 100}, cells, 2);
    const Bitmap first = photograph();
    // The cell covers rows 80 to 119 of the photo. Its outermost rows are checked because red from
    // a neighbouring cell would show there first.
    EXPECT_THAT(first.at(100, 80), IsColor(0, 255, 0));
    EXPECT_THAT(first.at(100, 119), IsColor(0, 255, 0));

    // Cell 3 needs rows 80 to 119 of the sheet, which the first photograph had no use for. The
    // green cell must survive their arrival.
    root->makeAt<Image>({200, 100}, cells, 3);
    const Bitmap second = photograph();
    EXPECT_THAT(second.at(100, 100), IsColor(0, 255, 0));
    EXPECT_THAT(second.at(200, 118), IsColor(255, 0, 0));
}

TEST_P(RendererTest, AWindowOfAnotherShapeGetsBars) {
    platform.stage.background = Color::white();
    root->makeAt<Shape>({0, 160}, rectOutline({100, 100}), Color{1, 0, 0});

    // The view of 480 by 320 fits twice, 960 pixels wide, which leaves bars of (1160 - 960) / 2 =
    // 100. The shape reaches from -50 to 50, so its left half falls under the bar and its right
    // half covers 100 to 200.
    const Bitmap photo = photograph({1160, 640});
    EXPECT_THAT(photo.at(98, 320), IsColor(0, 0, 0));
    EXPECT_THAT(photo.at(101, 320), IsColor(255, 0, 0));
    EXPECT_THAT(photo.at(202, 320), IsColor(255, 255, 255));
}

TEST_P(RendererTest, ABrokenImageIsNamedOnceAndLeftOut) {
    files.write("torn.png", "\x89PNG\r\n\x1a\n and no more");
    files.write("vast.png", "\x89PNG\r\n\x1a\n....IHDR\x01\x01\x01\x01\x01\x01\x01\x01");
    root->makeAt<Image>({100, 100}, "torn.png", 40, 40);
    root->makeAt<Image>({100, 100}, "vast.png", 40, 40);

    // The scene is drawn twice, yet each file may have only one message: a failure has to be
    // remembered.
    photograph();
    EXPECT_THAT(photograph().at(100, 100), IsColor(0, 0, 0));
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("cannot read"), HasSubstr("torn.png")),
                                   HasSubstr("vast.png: it is too large")));
}

TEST_P(RendererTest, LettersAddedLaterJoinThoseAlreadyDrawn) {
    const TextStyle style{.size = 40, .emboss = Color{1, 0, 0}};
    root->makeAt<Text>({100, 100}, "Baa", style);
    const Bitmap first = photograph();
    const auto later = root->makeAt<Text>({300, 100}, "羊", style);
    EXPECT_GT(differences(photograph(), first), 500);

    // With the later letter gone, not a single pixel may differ, so adding it has neither moved
    // nor damaged the earlier letters.
    later->remove();
    EXPECT_EQ(differences(photograph(), first), 0);
}

TEST_P(RendererTest, LettersStayWhileTheirPageGrowsForMore) {
    const TextStyle style{.size = 60};
    root->makeAt<Text>({100, 100}, "Baa", style);
    const Bitmap first = photograph();
    // Enough letters to need every row of the page, which its texture gets a few at a time.
    const std::string many = "ABCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<Handle<Text>> later;
    // The 61 letters go into four lines of 16, the last of which gets the remaining 13.
    for (std::size_t line = 0; line < 4; ++line)
        later.push_back(
            root->makeAt<Text>({240, 150 + 40.0 * static_cast<double>(line)}, many.substr(line * 16, 16), style));
    EXPECT_GT(differences(photograph(), first), 500);

    for (const auto& text : later)
        text->remove();
    EXPECT_EQ(differences(photograph(), first), 0);
}

TEST(GlyphTest, ARimSwellsALetterEvenlyAboutItsPlaceOnTheBaseline) {
    DrawnPlatform drawn;
    for (const Font font : {Font::system, Font::game}) {
        for (const char32_t letter : std::u32string_view(U"HjÅ羊")) {
            const Rect body = drawn.graphics.glyph({font}, letter, 50, 0).box;
            const Rect rim = drawn.graphics.glyph({font}, letter, 50, 4).box;
            // A rim of 4 adds 4 on each side, hence 8 to the width and the height, while the
            // centre stays. The slack is for boxes rounded to whole pixels.
            EXPECT_LE(length(rim.centre() - body.centre()), 1);
            EXPECT_LE(length(rim.size() - body.size() - Vec2{8, 8}), 1.5);
        }
        EXPECT_NEAR(drawn.graphics.glyph({font}, 'H', 50, 0).box.bottom, 1, 1);
    }
    EXPECT_EQ(drawn.graphics.advance({}, U'羊'), 1.0);
    // A letter may have no advance at all, which is told apart from a width of zero.
    EXPECT_EQ(drawn.graphics.advance({}, U'\U0001F411'), std::nullopt);
}

} // namespace
} // namespace qdl::test
