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

SaveFile::SaveFile(const std::filesystem::path& dataFolder, const Console& console)
    : path_(dataFolder / "savedData.json"), console_(console) {}

int SaveFile::bestScore(ModeCode mode) {
    int score = 0;
    saved::decode(getSaveValue(bestScoreKey(mode)), score);
    return score;
}

void SaveFile::setBestScore(ModeCode mode, int score) {
    setSaveValue(bestScoreKey(mode), score);
}

std::optional<std::string> SaveFile::typedName(AppCode app) {
    const auto& name = getSaveValue(typedNameKey(app));
    return name.is_string() ? std::optional(name.get<std::string>()) : std::nullopt;
}

void SaveFile::setTypedName(AppCode app, const std::string& name) {
    setSaveValue(typedNameKey(app), name);
}

int SaveFile::chosenBoard(AppCode app) {
    int board = 1;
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
    if (file_)
        file_->remove();
    else
        JsonFile(path_, console_).remove();
}

JsonFile& SaveFile::file() {
    return file_ ? *file_ : file_.emplace(path_, console_);
}

} // namespace qdl
