#pragma once

#include "core/codes.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qdl {

struct SaveData;

/// Takes over every sound value of the keys that the apps of `master` use; the other fields keep what they hold.
void readSaveData(const nlohmann::json& box, AppCode master, SaveData& data);

/// Writes those keys and leaves all others.
void writeSaveData(nlohmann::json& box, AppCode master, SaveData& data);

} // namespace qdl
