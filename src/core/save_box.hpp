#pragma once

#include "core/save_data.hpp"
#include "platform/storage/json_file.hpp"

#include <filesystem>

namespace qdl {

struct BuildSwitches;
struct Family;

/// The persisted record of the player's settings and progress. Write its fields, then call `save`.
class SaveBox : public SaveData {
public:
    /// The defaults that are not the same for every player.
    struct Defaults {
        Date today;
        Purse monkeyPurse; ///< the sheep and rabbit apps have purses of their own
    };

    /// Reads the box in `dataFolder`. A key that is missing, or of the wrong type or range, gets its default;
    /// that of `username` depends on `lngset`, and is left to start-up.
    SaveBox(const std::filesystem::path& dataFolder, SaveWatch& watch, const BuildSwitches& build,
            const Defaults& defaults);

    /// Keys that we do not know are written back as they were.
    bool save();

    /// That of the running family. Throws std::logic_error for a family that keeps none: ask `Family::hasProgress`.
    FamilyProgress& progress();
    const FamilyProgress& progress() const;
    /// The saved purse of the running app, whatever its family.
    Purse& purse();

    /// Whether this run has written the first-run keys.
    bool isFirstRun() const { return isFirstRun_; }

private:
    void setDefaults(const BuildSwitches& build, const Defaults& defaults);
    void writeFirstRunKeys(const Date& today);
    void requireProgress() const;

    const Family& family_;
    JsonFile file_;
    bool isFirstRun_ = false;
};

} // namespace qdl
