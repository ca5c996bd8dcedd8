/*
 * Checks the path from display objects to pixels: fitting the screen to a window, caching
 * textures, stepping sprites, clipping into the draw list and laying out text. Tests on the
 * fixture use the fake platform's root and stage, while the screen and line-breaking tests call
 * plain functions and need no platform.
 */
#include "fakes/fake_platform.hpp"
#include "platform/base/utf8.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

#include <gmock/gmock.h>

#include <span>

namespace qdl::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct DisplayTest : testing::Test, FakePlatform {};

TEST(ScreenTest, TheShapeIsHeldBetweenItsLimits) {
    // The origins work out for a 480 by 320 area scaled to the window. At 1280x640 the scale is 2,
    // so 640 points show across and the spare 160 split into 80 on each side. An 800x800 window
    // stops at 480 by 360, and 4000x640 at about 693 by 320.
    const std::pair<Vec2, Vec2> originByWindow[] = {
        {{960, 640}, {0, 0}}, {{1280, 640}, {-80, 0}}, {{800, 800}, {0, -20}}, {{4000, 640}, {-106.667, 0}}};
    for (const auto& [window, origin] : originByWindow) {
        const Screen screen = Screen::fit(Orientation::landscape, window);
        EXPECT_NEAR(screen.OX, origin.x, 0.01);
        EXPECT_NEAR(screen.OY, origin.y, 0.01);
        EXPECT_EQ(screen.toWindow(window)(screen.centre()), window / 2);
    }
}

TEST_F(DisplayTest, AnImageIsLoadedOnceForEachColourKey) {
    files.write("sheet.png", "");
    Stage& stage = platform.stage;
    const TextureId plain = stage.texture("sheet.png").id;
    const TextureId keyed = stage.texture("sheet.png", 0xff00ff).id;
    EXPECT_NE(keyed, plain);
    EXPECT_EQ(stage.texture("sheet.png").id, plain);
    EXPECT_EQ(stage.texture("sheet.png", 0xff00ff).id, keyed);
    // Four requests load two images, so the cache key is the file together with the colour key.
    EXPECT_EQ(graphics.images.size(), 2);
}

TEST_F(DisplayTest, ASpritePlaysItsSequenceToTheEndAndStops) {
    const auto sprite = root->make<Sprite>(
        Sheet{"", 64, 64}, std::vector<Sequence>{{"walk", {1, 2}, 100ms}, {"jump", {7, 5, 9}, 100ms, 1}});
    sprite->play();
    wait(150ms);
    EXPECT_EQ(sprite->sheetFrame(), 2);

    sprite->setSequence("jump");
    sprite->setSequence("no such");
    // Choosing a sequence leaves the sprite stopped on its first picture, and an unknown name
    // changes nothing. The 7 is therefore recorded twice: once before play and once on the loop's
    // first pass.
    frames(9);
    std::vector<int> shown{sprite->sheetFrame()};
    for (sprite->play(); sprite->isPlaying(); frames(2))
        shown.push_back(sprite->sheetFrame());
    EXPECT_THAT(shown, ElementsAre(7, 7, 5, 9));
    EXPECT_EQ(sprite->frame(), 3);
}

TEST_F(DisplayTest, AContainerCutsPictureAndTextureAlikeInOneBatch) {
    files.write("sheet@2x.png", "");
    const auto container = root->makeAt<Container>({100, 100}, Vec2{32, 200});
    // The image would span 68 to 132 on screen, and the container leaves 84 to 116, 16 points off
    // each side. In a sheet 512 points wide, picture 10 begins at 64, so the texture must be cut
    // to 80 to 112 or the picture would be squeezed.
    container->make<Image>(Sheet{"sheet.png", 64, 64}, 10);
    root->make<Image>(Sheet{"sheet.png", 64, 64}, 1);

    DrawList list;
    platform.stage.draw(list);
    ASSERT_EQ(list.batches.size(), 1);
    const auto [left, right] = std::ranges::minmax(std::span(list.vertices).first(4), {}, &Vertex::x);
    EXPECT_THAT((std::array{left.x, right.x, left.u * 512, right.u * 512}), ElementsAre(84, 116, 80, 112));
}

/// Each character one point wide.
std::vector<std::string> linesOf(std::string_view text, double width) {
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(decodeUtf8(text), width, [](char32_t) { return 1.0; }))
        lines.push_back(encodeUtf8(line.characters));
    return lines;
}

TEST(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    // An empty line is kept, a word that is too long is cut at the width, and ね moves down with
    // its full stop so that no line starts with 。. Each of the four malformed bytes counts as one
    // replacement character.
    const std::pair<std::string, std::vector<std::string>> linesByText[] = {
        {"two sheep ran", {"two", "sheep", "ran"}}, {"a b\n\nc", {"a b", "", "c"}},
        {"unbreakable", {"unbre", "akabl", "e"}},   {"ひつじがね。はしる", {"ひつじが", "ね。はしる"}},
        {"a\xe3\x81z\xc0\x80", {"a��z�", "�"}},
    };
    for (const auto& [text, expected] : linesByText)
        EXPECT_THAT(linesOf(text, 5), ElementsAreArray(expected));
}

TEST(TextLayoutTest, TheLastTwoLinesAreAboutAsWideAsEachOther) {
    // Filling greedily would give "tiny sheep run" and "far", 14 and 3 wide; the balanced break
    // gives 10 and 7.
    EXPECT_THAT(linesOf("tiny sheep run far", 14), ElementsAre("tiny sheep", "run far"));
    EXPECT_THAT(linesOf("ビデオを見て宝箱をもらえましょうか？", 12),
                ElementsAre("ビデオを見て宝箱を", "もらえましょうか？"));
    EXPECT_THAT(linesOf("one two three", 9), ElementsAre("one two", "three")) << "no line gets wider";
}

TEST_F(DisplayTest, ATextStandsAtTheTopOfItsBoxAndCanShrinkIntoIt) {
    const auto text = root->make<Text>("", TextStyle{.size = 20, .align = Align::left, .width = 100, .height = 100});
    text->setNumber(12.0);
    EXPECT_EQ(text->inkBounds(), (Rect{-50, -50, -30, -26}));

    const auto caption = root->make<Text>("twenty characters..!", TextStyle{.width = 100, .shrinksToFit = true});
    // Twenty characters at half the font size each fit 100 points at size 10, whose line is 12
    // high.
    EXPECT_EQ(caption->inkBounds().size(), (Vec2{100, 12}));
}

} // namespace
} // namespace qdl::test
