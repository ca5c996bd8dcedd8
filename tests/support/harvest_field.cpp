/*
 * Builds a small level from a sketch of characters and brings it up in play. A legend turns the
 * characters into tiles, which are written as a TMX map into a temporary asset folder, and the
 * driver's app is launched on that folder; a field made from a level number launches the app
 * without one. start() then bypasses the menu: it registers the play scene, hands over the level
 * request, changes the scene and taps its way into the game. The sketch is kept, so that find()
 * can say where a mark lies.
 */
#include "support/harvest_field.hpp"

#include "core/family.hpp"
#include "framework/maps/level_request.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "modes/sheep_profile.hpp"
#include "platform/base/error.hpp"
#include "rabbit/rabbit_profile.hpp"
#include "screens/mode_table.hpp"

#include <fmt/format.h>

#include <filesystem>
#include <map>

namespace qdl {
namespace {

constexpr int layerCount = 9;

/// What a mark puts on which layer: a global tile id.
struct Mark {
    // Counted from 1, so layer 3 is layers[2] in mapOf().
    int layer;
    int id;
};

// A multimap, because a mark may fill several layers: 1 puts warp tile 205 on layer 3 and its
// number, 361, on layer 9. An id used here needs an entry in vocabulary(), or its tile has no
// properties. Walls and crops share layer 3, where sheepLayout looks for both.
const std::multimap<char, Mark>& sheepLegend() {
    static const std::multimap<char, Mark> marks{
        {'#', {3, 24}},  {'R', {8, 302}}, {'c', {3, 40}},  {'o', {8, 330}}, {'p', {3, 218}},
        {'v', {3, 219}}, {'1', {3, 205}}, {'1', {9, 361}}, {'2', {3, 205}}, {'2', {9, 362}},
        {'m', {3, 169}}, {'S', {3, 157}}, {'a', {3, 477}}, {'A', {3, 477}}, {'A', {9, 363}},
    };
    return marks;
}

// Walls lie on layer 2 and crops on layer 4, as rabbitLayout expects. c and z put down the same
// crop, so that a sketch can single one out for find().
const std::multimap<char, Mark>& legend() {
    static const std::multimap<char, Mark> marks{
        {'#', {2, 24}},  {'R', {8, 301}}, {'c', {4, 1}},   {'z', {4, 1}},   {'m', {4, 170}}, {'b', {4, 145}},
        {'k', {2, 437}}, {'g', {2, 493}}, {'1', {2, 205}}, {'1', {9, 361}}, {'2', {2, 205}}, {'2', {9, 362}},
        {'>', {2, 184}}, {'s', {2, 187}}, {'j', {2, 197}}, {'h', {2, 181}}, {'p', {2, 218}}, {'v', {2, 219}},
        {'o', {8, 325}}, {'x', {8, 313}}, {'t', {8, 316}}, {'H', {4, 229}}, {'d', {4, 173}}, {'S', {4, 157}},
        {'|', {4, 24}},  {'P', {2, 201}}, {'w', {8, 318}}, {'X', {8, 317}}, {'F', {4, 171}}, {'G', {2, 499}},
        {'M', {4, 172}}, {'N', {4, 158}},
    };
    return marks;
}

/// The properties of the tiles that the legend uses, by global id.
const std::map<int, std::map<std::string, std::string>>& vocabulary() {
    // The ids run on through the four tile sets of mapOf(), 144 to each: 1 to 144, 145 to 288, 289
    // to 432 and 433 to 576.
    static const std::map<int, std::map<std::string, std::string>> tiles{
        {1, {{"crop", "normal"}}},
        {24, {{"solid", "true"}}},
        {40, {{"crop", "normal"}}},
        {145, {{"crop", "bonus"}}},
        {157, {{"crop", "suck"}, {"area", "front"}}},
        {158, {{"crop", "gen"}, {"area", "front"}}},
        {169, {{"crop", "multi"}, {"fruits", "1"}}},
        {170, {{"crop", "multi"}, {"fruits", "2"}}},
        {171, {{"crop", "multi"}}},
        {172, {{"crop", "multi"}, {"fruits", "2147483647"}}},
        {173, {{"crop", "starDot"}, {"starDotPair", "1"}}},
        {181, {{"ptile", "getCharge"}}},
        {182, {{"ptile", "getCharge"}}},
        {184, {{"ptile", "force"}, {"dir", "r"}}},
        {187, {{"ptile", "getStop"}}},
        {197, {{"ptile", "getJump"}}},
        {198, {{"ptile", "getJump"}}},
        {201, {{"ptile", "getPoison"}}},
        {205, {{"ptile", "getWarp"}, {"warpPair", "1"}}},
        {218, {{"powerup", "Punch"}}},
        {229, {{"crop", "starHead"}, {"starHeadPair", "1"}}},
        {231, {{"crop", "normal"}}},
        {219, {{"powerup", "Vine"}}},
        {301, {{"respawn", "rabbit"}}},
        {302, {{"respawn", "sheep"}}},
        {313, {{"hostile", "CactusS"}, {"diversity", "1"}}},
        {316, {{"hostile", "SlimeS"}, {"diversity", "1"}}},
        {317, {{"hostile", "CactusS"}, {"diversity", "4"}}},
        {318, {{"hostile", "WolfS"}, {"diversity", "1"}}},
        {325, {{"hostile", "OctapusS"}, {"diversity", "1"}}},
        {330, {{"hostile", "Octapus"}}},
        {361, {{"subPair", "1"}}},
        {362, {{"subPair", "2"}}},
        {363, {{"cmdmv", "d"}}},
        {364, {{"cmdmv", "l"}}},
        {437, {{"pickup", "key"}, {"pair", "1"}}},
        {477, {{"ptile", "rotForce"}, {"dir", "u"}}},
        {493, {{"obstacle", "getGate"}, {"pair", "1"}}},
        {499, {{"obstacle", "getGate"}, {"pair", "7"}}},
    };
    return tiles;
}

std::string tileSet(int firstId, std::string_view name, std::string_view image) {
    std::string set = fmt::format(R"(<tileset firstgid="{}" name="{}" tilewidth="42" tileheight="42" tilecount="144" )"
                                  R"(columns="12"><image source="{}" width="512" height="512"/>)",
                                  firstId, name, image);
    for (const auto& [id, properties] : vocabulary()) {
        if (id < firstId || id >= firstId + 144)
            continue;
        // Within a set, tiles count from 0: global id 157 in the set that starts at 145 is tile
        // 12.
        set += fmt::format(R"(<tile id="{}"><properties>)", id - firstId);
        for (const auto& [key, value] : properties)
            set += fmt::format(R"(<property name="{}" value="{}"/>)", key, value);
        set += "</properties></tile>";
    }
    return set + "</tileset>";
}

// The sketch needs at least one row, and its rows must be as long as the first, which sets the
// width. The given properties go to the map itself, not to a tile.
std::string mapOf(const Sketch& sketch, const std::multimap<char, Mark>& marks, const MapProperties& properties) {
    struct Star {
        std::string_view name;
        std::string_view properties;
    };
    // Stars have marks of their own because they become objects, not tiles. A mark found neither
    // here nor in the legend leaves its cell empty, without an error.
    static const std::map<char, Star> stars{
        {'*', {"starPerfect", ""}},
        {'+', {"starShard", ""}},
        {'~', {"starShard", R"(<property name="mvPtn" value="sway"/><property name="mvAng" value="77"/>)"}},
        {'^', {"starShard", R"(<property name="mvPtn" value="linear"/><property name="mvSpd" value="1e300"/>)"}},
        {'?', {"starShard", R"(<property name="mvPtn" value="linear"/><property name="mvSpd" value="nan"/>)"}},
        {'_', {"starShard", R"(<property name="mvPtn" value="linear"/><property name="mvSpd" value="-3"/>)"}},
        {'/', {"starShard", R"(<property name="mvPtn" value="linear"/><property name="mvSpd" value="2"/>)"}},
    };
    const auto height = static_cast<int>(sketch.size());
    const auto width = static_cast<int>(sketch.front().size());
    // Cells start as 0, which in TMX means no tile.
    std::vector<std::vector<int>> layers(layerCount, std::vector<int>(static_cast<std::size_t>(width * height)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [first, last] = marks.equal_range(sketch[y][x]);
            // Cells lie row by row: in a map 10 wide, x = 3 and y = 2 is index 2 * 10 + 3 = 23.
            for (auto mark = first; mark != last; ++mark)
                layers[mark->second.layer - 1][y * width + x] = mark->second.id;
        }
    std::string map = fmt::format(R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="42" )"
                                  R"(tileheight="42"><properties><property name="ts" value="32"/>)",
                                  width, height);
    for (const auto& [name, value] : properties)
        map += fmt::format(R"(<property name="{}" value="{}"/>)", name, value);
    map += "</properties>";
    map += tileSet(1, "_Tbak_wld1", "../_imgYRBlia/YRBliashWD_wld1.png");
    map += tileSet(145, "_Tbak_itm1", "../_imgYRBlia/YRBliashGP_itm1.png");
    map += tileSet(289, "_Tbak_mrk1", "../_imgYRBlia/YRBliashGP_itm2.png");
    map += tileSet(433, "_itmEX1", "../_imgYRBlia/YRBliashGP_itmEX1.png");
    for (const auto& layer : layers) {
        std::string data;
        for (const int id : layer)
            data += (data.empty() ? "" : ",") + std::to_string(id);
        map +=
            fmt::format(R"(<layer width="{}" height="{}"><data encoding="csv">{}</data></layer>)", width, height, data);
    }
    // Star items are objects, placed by the cell below their corner.
    map += "<objectgroup>";
    // For column 2 and row 3, counted from 0, x is 2 * 42 + 1 = 85 and y is 4 * 42 = 168. The
    // extra 1 keeps x inside the column, which begins at 84.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const auto star = stars.find(sketch[y][x]); star != stars.end())
                map += fmt::format(R"(<object name="{}" x="{}" y="{}"><properties>{}</properties></object>)",
                                   star->second.name, x * 42 + 1, (y + 1) * 42, star->second.properties);
    return map + "</objectgroup></map>";
}

/// An app of the family, whose menu offers the levels that a clear opens.
std::string appOf(HarvestFamily family) {
    return family == HarvestFamily::sheep ? "Ydov" : "TVNxor";
}

/// An app that finds the level among its assets.
LaunchOptions withLevel(const test::TemporaryFolder& folder, const Sketch& sketch, HarvestFamily family,
                        const MapProperties& properties) {
    const bool isSheep = family == HarvestFamily::sheep;
    // The rabbit's map lies in _imgTVNxor, but its tile sets name images in ../_imgYRBlia, so both
    // folders are made for either family.
    std::filesystem::create_directory(folder.path() / "_imgTVNxor");
    std::filesystem::create_directory(folder.path() / "_imgYRBlia");
    // The file name stays the same whatever level number the field is given.
    folder.write(isSheep ? "_imgYRBlia/mapYsol1.tmx" : "_imgTVNxor/mapTbak1.tmx",
                 mapOf(sketch, isSheep ? sheepLegend() : legend(), properties));
    return {.app = appOf(family), .assetFolder = folder.path()};
}

} // namespace

// assets_ has to be declared before driver, since members are set up in order of declaration and
// withLevel() writes the map into that folder before the driver launches.
HarvestField::HarvestField(const Sketch& sketch, HarvestFamily family, const MapProperties& properties, int level)
    : sketch_(sketch), family_(family), level_(level), driver(withLevel(assets_, sketch, family, properties)) {}

// One number serves as both level and map. No sketch is given, so find() has nothing to search and
// throws.
HarvestField::HarvestField(int level, HarvestFamily family)
    : family_(family), level_(level), map_(level), driver(LaunchOptions{.app = appOf(family)}) {}

Play& HarvestField::start() {
    const Context& context = driver.context();
    // The factory must be registered before gotoScene() asks for the scene. It holds this, so the
    // field must neither move nor go while the factory may still run.
    driver.platform().scenes.add(context.GM.scngp, [this](const SceneEntry& entry) {
        const PlayProfile& profile = family_ == HarvestFamily::sheep ? sheepProfile : rabbitProfile;
        return std::make_unique<PlayScene>(entry, driver.context(), profile, services.ads);
    });
    context.saveBox.lngset = context.globals.lng;
    context.clock.initFPS();
    const bool isSheep = family_ == HarvestFamily::sheep;
    // The family's code need not be the app that was launched: for the sheep, appOf() gives Ydov,
    // but the level is requested from YRBlia.
    const Family& family = familyOf(isSheep ? AppCode::YRBlia : AppCode::TVNxor);
    const MenuMode& mode = menuMode(family, isSheep ? ModeCode::Ysol : ModeCode::Tbak);
    context.globals.gamemode = mode.code;
    // Handed over before the change of scene, so that the request is in place by the time the play
    // scene is built.
    handOver(context, levelRequest(family, mode, level_, map_, {}));
    SceneManager& scenes = driver.platform().scenes;
    scenes.gotoScene(context.GM.scngp);
    // The current scene is looked up only after the change is over; a change that does not finish
    // in time throws.
    if (!driver.runUntil([&scenes] { return !scenes.isChanging(); }))
        throw Error("the change of scene does not end");
    driver.tap("ok");
    auto* scene = dynamic_cast<PlayScene*>(scenes.current());
    if (!scene || !scene->play())
        throw Error("the harvest did not start");
    // The game is reached through the scene, so the returned reference is good only while that
    // scene keeps it.
    Play& game = *scene->play();
    driver.tap(game.screen.centre());
    driver.frames(2);
    return game;
}

void HarvestField::swipe(drive::Swipe direction) {
    driver.swipe(direction);
}

bool HarvestField::runUntil(const std::function<bool()>& isDone, Millis limit) {
    return driver.runUntil(isDone, limit);
}

// Rows are searched from the top, each from the left, and the first match wins. The result counts
// from 1: with the rows ### and #c#, the mark c is at 2, 2.
Cell HarvestField::find(char mark) const {
    for (std::size_t y = 0; y < sketch_.size(); ++y)
        if (const auto x = sketch_[y].find(mark); x != std::string::npos)
            return {static_cast<int>(x) + 1, static_cast<int>(y) + 1};
    throw Error(fmt::format("the sketch has no {}", mark));
}

} // namespace qdl
