/*
 * Keeps small values per mode and per app in one JSON object, each under a fixed prefix joined to
 * the spelling of its code. The named getters and setters build that key and pass through
 * getSaveValue and setSaveValue, which reach the document through file(). That call constructs the
 * JsonFile on first use, so constructing a SaveFile only notes the path and the watch.
 */
#include "framework/save_file.hpp"

#include "core/save_values.hpp"

#include <nlohmann/json.hpp>

namespace qdl {
namespace {

std::string bestScoreKey(ModeCode mode) {
    return std::string("hscr_").append(spelling(mode));
}

std::string typedNameKey(AppCode app) {
    return std::string("unm_").append(spelling(app));
}

std::string chosenBoardKey(AppCode app) {
    return std::string("ldbid_").append(spelling(app));
}

} // namespace

SaveFile::SaveFile(const std::filesystem::path& dataFolder, SaveWatch& watch)
    : path_(dataFolder / "savedData.json"), watch_(watch) {}

int SaveFile::bestScore(ModeCode mode) {
    int score = 0;
    saved::decode(getSaveValue(bestScoreKey(mode)), score);
    return score;
}

void SaveFile::setBestScore(ModeCode mode, int score) {
    setSaveValue(bestScoreKey(mode), score);
}

std::optional<std::string> SaveFile::typedName(AppCode app) {
    const auto& stored = getSaveValue(typedNameKey(app));
    if (!stored.is_string())
        return std::nullopt;
    std::string name;
    saved::decode(stored, name);
    return name;
}

void SaveFile::setTypedName(AppCode app, const std::string& name) {
    setSaveValue(typedNameKey(app), name);
}

int SaveFile::chosenBoard(AppCode app) {
    int board = 1;
    // A master code stored by the other setChosenBoard overload is a string, so this then yields
    // the 1 that board starts with.
    saved::decode(getSaveValue(chosenBoardKey(app)), saved::Bounded{board, 1, saved::largestCount});
    return board;
}

void SaveFile::setChosenBoard(AppCode app, int board) {
    setSaveValue(chosenBoardKey(app), board);
}

void SaveFile::setChosenBoard(AppCode app, AppCode master) {
    setSaveValue(chosenBoardKey(app), spelling(master));
}

const nlohmann::json& SaveFile::getSaveValue(std::string_view key) {
    return saved::member(file().object(), key);
}

// To group several changes into one write, pass false for all but the last of them.
void SaveFile::setSaveValue(std::string_view key, const nlohmann::json& value, bool write) {
    if (value.is_null())
        file().object().erase(key);
    else
        file().object()[key] = value;
    if (write)
        file().save();
}

void SaveFile::clearSaveValue(std::string_view key) {
    setSaveValue(key, nullptr);
}

void SaveFile::deleteSaveFile() {
    // Before first use a temporary JsonFile does the removal and file_ stays empty, so a later
    // access still constructs its own.
    if (file_)
        file_->remove();
    else
        JsonFile(path_, watch_).remove();
}

JsonFile& SaveFile::file() {
    return file_ ? *file_ : file_.emplace(path_, watch_);
}

} // namespace qdl
