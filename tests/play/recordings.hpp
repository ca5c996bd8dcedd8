#pragma once

#include "drive/driver.hpp"

#include <filesystem>

namespace qdl {

// Recorded games, one of every mode and arcade game, replayed by the tests so that a change of behaviour shows.
// A recording is a script of the scripted player, NAME.txt in tests/play/recordings, and beside it the saved files
// that its replay leaves, NAME.status.json and NAME.savedData.json.

inline constexpr std::array savedFiles{"status.json", "savedData.json"};

/// Plays a recording in a fresh app that saves into `folder`, as `quendral-drive` would with the options of its
/// first line. Returns false, after a failure of the test, if a command fails.
[[nodiscard]] bool replay(const std::filesystem::path& script, const std::filesystem::path& folder);

/// With QUENDRAL_RECORD set, keeps the game that `driver` has played so far as the recording `name`, and its saved
/// files as those that the replay leaves. Without it, does nothing. The driver may go on playing.
void keepRecording(const drive::Driver& driver, std::string_view name);

std::filesystem::path recordingFile(std::string_view name, std::string_view suffix = ".txt");

} // namespace qdl
