/*
 * Fills the module's sound table from the effect names listed here, each under the Kbis family's
 * sound folder with the prefix "sfx_"; the module's other fields keep their defaults.
 */
#include "monkey/swipe/swipe_data.hpp"

#include "core/family.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

constexpr auto effects = std::to_array<SoundGroup>({
    {"click"},
    {"bgmtest"},
    {"countdown"},
    {"jump", 4},
    {"hit", 2},
    {"fall", 2},
    {"score"},
    {"cash"},
    {"coin", 4},
    {"gem"},
    {"dice"},
    {"flippage", 2},
    {"flippageL"},
    {"notice"},
    {"applause"},
});

} // namespace

DataModule data_Kbis(Platform& platform, const BuildSwitches& /*build*/) {
    DataModule data{.taud = SoundTable(platform)};
    data.taud.add(std::string(familyOf(AppCode::Kbis).soundFolder) + "sfx_", effects);
    return data;
}

} // namespace qdl
