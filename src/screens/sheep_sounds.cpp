/*
 * Registers two fixed lists of sounds in the caller's table, the music under `bgm_` and the
 * effects under `sfx_`, both behind the given folder.
 */
#include "screens/sheep_sounds.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

constexpr auto music = std::to_array<SoundGroup>({{"menu"}, {"gp", 2}, {"acd", 4}, {"trans", 2}});

// clang-format off
constexpr auto effects = std::to_array<SoundGroup>({
    // Screens
    {"applause"}, {"bgmtest"}, {"cash"}, {"click"}, {"click_buzz"}, {"click_done"}, {"countdown"}, {"flippage", 2},
    {"flippageL"}, {"notice"}, {"rising", 2},
    // Moving and eating
    {"accelerate", 2}, {"bite", 4}, {"dash", 2}, {"graze", 4}, {"sheep", 4}, {"step", 4}, {"swallow", 2}, {"swipe", 4},
    // Mishaps
    {"buzz", 3}, {"explosion", 2}, {"fall", 3}, {"fuse", 2}, {"hit", 2}, {"impact", 4}, {"melonhit", 2}, {"smoke"},
    // Rewards
    {"coin", 4}, {"gem", 2}, {"get_chance"}, {"get_gem"}, {"get_token"}, {"rescue", 4}, {"ring"}, {"score"},
    // Arcade
    {"acdstart"}, {"dice"}, {"incident", 2}, {"twist_knob"},
});
// clang-format on

} // namespace

void addSheepSounds(SoundTable& taud, std::string_view folder) {
    const std::string prefix(folder);
    // The folder is joined on as it stands, so it must bring its own separator: "a/" gives
    // "a/bgm_", but "a" gives "abgm_".
    taud.add(prefix + "bgm_", music);
    taud.add(prefix + "sfx_", effects);
}

} // namespace qdl
