#include "core/sheep_arcade.hpp"
#include "core/sheep_modes.hpp"
#include "framework/context.hpp"
#include "play/arcade_bot.hpp"
#include "play/picture_inspector.hpp"
#include "screens/mode_table.hpp"
#include "support/start_game.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace qdl {
namespace {

constexpr std::array languages{"en", "ja", "zh-Hans", "zh-Hant"};
constexpr int legs = 4;
constexpr int editions = 3;
constexpr int themes = 4;

/// One leg of a walk through all the content. Each leg has a language and an edition, and takes every fourth level
/// of each mode, in a theme that moves on from level to level.
class ContentWalk : public testing::TestWithParam<int> {
protected:
    void visitScreens() {
        press({"language." + language});
        press({"daily", "ok", "message.3", "stn", "crd", "crd", "leaderboard", "board", "back"});
        context.saveBox.progress().tmdulk.insert(ModeCode::Ypol);
        press({"play", "mode.Ypol", "theme.1"});
    }

    void visitLevels(ModeCode mode, int levels) {
        for (int level = 1 + leg; level <= levels; level += legs) {
            Play& play = startGame(app, {mode, level, 1 + (leg + level / legs) % themes, /*closesTutorial=*/false});
            for (const auto& [name, type] : play.particles.types())
                pictures.inspectFrames(type->sheet, type->frames);
            pictures.inspectStage();
            if (level <= legs)
                context.GM.isArcadeON ? playArcadeGame() : playLevel();
        }
    }

    /// For what comes only in play, such as prizes.
    void playArcadeGame() {
        press({"ok"});
        std::ignore = ArcadeBot(app).playToClosingAlert(6s);
        pictures.inspectStage();
    }

    /// For the pause menu, what comes only in play, such as waves of wolves, and the screen at the end.
    void playLevel() {
        press({"ok"});
        for (int tries = 0; tries < 30 && !app.canTap("pas"); ++tries) {
            app.wait(1s);
            app.swipe(drive::Swipe::right);
            app.frames(1); // The first rule may hide the pause button for a while.
        }
        press({"pas", "hlp", "rsm"});
        for (int second = 0; second < 8; ++second) {
            app.wait(1s);
            pictures.inspectStage();
        }
        context.platform.scenes.gotoScene(context.GM.scngov);
        app.wait(1s);
        if (app.canTap("rate.later"))
            press({"rate.later"});
        press({"share"});
    }

    /// Also the areas that chance did not pick above.
    void visitMapFiles() {
        MapLoader loader(assets);
        for (const std::string& file : filesIn(context.GM.pthim, ".tmx"))
            pictures.inspectTiles(loader.load(file), 1 + leg);
    }

    /// Also the texts that no screen showed above.
    void setAllTexts() {
        const auto sample = app.platform().stage.root()->make<Text>("", TextStyle{});
        for (const std::string& file : filesIn("texts/", ".json")) {
            const auto leaves = nlohmann::json::parse(assets.read(file)).flatten();
            for (const auto& [path, english] : leaves.items()) {
                if (!path.ends_with("/en"))
                    continue;
                const std::string translated = path.substr(0, path.rfind('/') + 1) + language;
                sample->setText(leaves.value(translated, ""));
                EXPECT_GT(sample->inkBounds().width(), 0) << file << translated;
            }
        }
    }

    void press(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) {
            pictures.inspectStage();
            app.tap(button);
        }
        pictures.inspectStage();
    }

    std::vector<std::string> filesIn(const std::string& folder, std::string_view extension) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(assetFoldersOf({}).back() / folder))
            if (entry.path().extension() == extension)
                files.push_back(folder + entry.path().filename().string());
        EXPECT_FALSE(files.empty()) << folder;
        return files;
    }

    int leg = GetParam();
    std::string language = languages.at(leg);
    drive::Driver app{{.app = "YRBlia", .edition = leg % editions}};
    Context& context = app.context();
    Assets& assets = app.platform().assets;
    PictureInspector pictures{app};
};

TEST_P(ContentWalk, FindsNothingMissing) {
    visitScreens();
    for (const ModeCode mode : sheepModes)
        visitLevels(mode, static_cast<int>(tPlayableLevels(menuMode(context.build.family(), mode)).size()) / themes);
    for (const ArcadeRow& game : sheep::tArcadeCodes)
        visitLevels(game.code, game.rooms);
    visitMapFiles();
    setAllTexts();

    EXPECT_THAT(assets.missing(), testing::IsEmpty());
    EXPECT_FALSE(app.hasPrinted("there is no map")) << "level 1 has stood in for another";
}

INSTANTIATE_TEST_SUITE_P(Legs, ContentWalk, testing::Range(0, legs));

} // namespace
} // namespace qdl
