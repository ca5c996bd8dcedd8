#include "monkey/swipe/swipe_data.hpp"

#include "core/family.hpp"
#include "monkey/flying/flying_data.hpp"

#include <array>
#include <string>

namespace qdl {
namespace {

/// From the flying game's folder: its 28 less "gem1", "gem2", "get_token" and "rising2".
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
    {"flippage1"},
    {"flippage2"},
    {"flippageL"},
    {"notice"},
    {"applause"},
});

} // namespace

DataModule data_Kbis(Platform& platform, const BuildSwitches& build) {
    DataModule data = data_KY(platform, build);
    data.taud = SoundTable(platform);
    data.taud.add(std::string(familyOf(AppCode::Kbis).soundFolder) + "sfx_", effects);
    data.ldb_scr.clear(); // they are the flying game's
    return data;
}

} // namespace qdl
