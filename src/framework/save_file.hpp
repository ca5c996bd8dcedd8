#pragma once

#include "core/codes.hpp"
#include "platform/storage/json_file.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace qdl {

/// The JSON save file "savedData.json": local boards, best scores and the typed name. It is read on first use,
/// and every named setter writes it at once. A stored value of the wrong type reads as missing.
class SaveFile {
public:
    SaveFile(const std::filesystem::path& dataFolder, SaveWatch& watch);

    /// "hscr_" + mode; 0 when missing.
    int bestScore(ModeCode mode);
    void setBestScore(ModeCode mode, int score);

    /// "unm_" + app, cut to `saved::longestName`.
    std::optional<std::string> typedName(AppCode app);
    void setTypedName(AppCode app, const std::string& name);

    /// "ldbid_" + app; 1 unless a board's number is stored.
    int chosenBoard(AppCode app);
    void setChosenBoard(AppCode app, int board);
    /// The sheep and rabbit menus store their master code there when a game starts.
    void setChosenBoard(AppCode app, AppCode master);

    /// Null when missing.
    const nlohmann::json& getSaveValue(std::string_view key);
    /// Null removes the key. Without `write` the change reaches the file with the next write.
    void setSaveValue(std::string_view key, const nlohmann::json& value, bool write = true);
    void clearSaveValue(std::string_view key);
    /// What was read stays in memory, and the next write puts it back.
    void deleteSaveFile();

private:
    JsonFile& file();

    std::filesystem::path path_;
    SaveWatch& watch_;
    std::optional<JsonFile> file_;
};

} // namespace qdl
