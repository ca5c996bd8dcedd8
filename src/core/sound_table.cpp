/*
 * Maps sound names to files and plays them through the platform's audio. add fills two tables, the
 * sounds by full name and the number of variants by stem; the play methods then resolve a name
 * through operator[], playAny after drawing a variant first.
 */
#include "core/sound_table.hpp"

#include "platform/platform.hpp"

#include <fmt/format.h>

namespace qdl {

void SoundTable::add(std::string_view prefix, std::span<const SoundGroup> groups) {
    const auto addSound = [&](const std::string& name) { sounds_[name] = {fmt::format("{}{}.mp3", prefix, name)}; };
    for (const auto& [stem, variants] : groups) {
        if (variants == 0)
            addSound(std::string(stem));
        else
            variants_.emplace(stem, variants);
        // A group of "coin" with 4 variants adds "coin1" to "coin4" but no plain "coin"; with 0
        // variants the loop does not run.
        for (int number = 1; number <= variants; ++number)
            addSound(fmt::format("{}{}", stem, number));
    }
}

void SoundTable::play(std::string_view name) const {
    platform_->audio.play((*this)[name]);
}

void SoundTable::playAny(std::string_view stem, std::optional<int> count) const {
    play(variant(stem, count));
}

void SoundTable::playMusic(std::string_view name) const {
    platform_->audio.play((*this)[name], {.channel = musicChannel, .isEndless = true});
}

std::string SoundTable::variant(std::string_view stem, std::optional<int> count) const {
    const auto found = variants_.find(stem);
    if (found == variants_.end())
        return std::string(stem);
    // The count is not checked against the stored number, so it should not exceed it. A stem
    // without variants was returned above unchanged, which lets playAny take single sounds too.
    return fmt::format("{}{}", stem, platform_->cosmetic.upTo(count.value_or(found->second)));
}

Sound SoundTable::operator[](std::string_view name) const {
    const auto found = sounds_.find(name);
    // No file has such a name, so playing it tells of the fault.
    return found == sounds_.end() ? Sound{fmt::format("sound {}", name)} : found->second;
}

} // namespace qdl
