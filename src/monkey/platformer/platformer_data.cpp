/*
 * Builds the platformer's data module: a sound table filled from two lists of groups, and a roster
 * of names. Both lists are added under the family's sound folder, each with its own file prefix.
 */
#include "monkey/platformer/platformer_data.hpp"

#include "core/family.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

// A group with a number is played with an index after its name, as the play scene does with
// "fall1"; one without, such as "applause", goes by its bare name.
constexpr auto music = std::to_array<SoundGroup>({{"menu"}, {"gp", 2}, {"trans", 2}});

// clang-format off
constexpr auto effects = std::to_array<SoundGroup>({
    {"click"}, {"bgmtest"}, {"countdown"}, {"accelerate", 2}, {"bite", 4}, {"dash", 2}, {"graze", 4}, {"impact", 4},
    {"sheep", 4}, {"step", 4}, {"swipe", 4}, {"rescue", 4}, {"fuse", 2}, {"buzz", 2}, {"melonhit", 2},
    {"swallow", 2}, {"explosion", 2}, {"hit", 2}, {"fall", 2}, {"score"}, {"ring"}, {"smoke"}, {"gem", 2}, {"dice"},
    {"flippage", 2}, {"flippageL"}, {"notice"}, {"applause"},
});

constexpr std::array flockNames{
    "Woolly Bully", "Fleecy", "Lambert", "Sir Baa", "Cloudy", "Baasil", "Curly Sue", "Bramble", "Snowdrop",
    "Muffin", "Ewenice", "Tumbleweed", "Lambkin", "Biscuit", "Dolly", "Frizzle", "Haybale", "Pebble",
    "Wooliver", "Flossy",
};
// clang-format on

} // namespace

// The names are copied into the module, which is returned by value. The build switches have no
// influence here.
DataModule data_Kmur2(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform), .ldb_nm = {flockNames.begin(), flockNames.end()}};
    const std::string folder(familyOf(AppCode::Kmur2).soundFolder);
    data.taud.add(folder + "bgm_", music);
    data.taud.add(folder + "sfx_", effects);
    return data;
}

} // namespace qdl
