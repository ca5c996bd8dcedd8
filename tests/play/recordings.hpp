#pragma once

#include "drive/driver.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace qdl {

// Recorded games, one of every mode and arcade game, replayed by the tests so that a change of behaviour shows.
// A recording is a script of the scripted player, NAME.txt in tests/play/recordings, and beside it what its replay
// leaves: the saved files, NAME.status.json and NAME.savedData.json, and NAME.screens.json, the last screen of each
// scene in turn, which shows the play of a game that keeps none of it and the clock and score of a run's last frames.

inline constexpr std::array savedFiles{"status.json", "savedData.json"};
inline constexpr std::string_view screensFile = "screens.json";

/// Plays a recording in a fresh app that saves into `folder`, as `quendral-drive` would with the options of its
/// first line, and gives the last screen of each visit to a scene, as the app ends each command: [{"scene": NAME,
/// "texts": [TEXT...]}...]. Gives none, after a failure of the test, if a command fails.
[[nodiscard]] std::optional<nlohmann::json> replay(const std::filesystem::path& script,
                                                   const std::filesystem::path& folder);

/// With QUENDRAL_RECORD set, keeps the game that `driver` has played so far as the recording `name`, and its saved
/// files as those that the replay leaves. Without it, does nothing. The driver may go on playing.
void keepRecording(const drive::Driver& driver, std::string_view name);

std::filesystem::path recordingFile(std::string_view name, std::string_view suffix = ".txt");

} // namespace qdl
