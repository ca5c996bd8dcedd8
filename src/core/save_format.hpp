#pragma once

#include "core/family.hpp"

#include <nlohmann/json_fwd.hpp>

namespace qdl {

struct SaveData;

/// Takes over every sound value of the keys that the apps of `family` use; the other fields keep what they hold.
void readSaveData(const nlohmann::json& box, const Family& family, SaveData& data);

/// Writes those keys and leaves all others.
void writeSaveData(nlohmann::json& box, const Family& family, SaveData& data);

} // namespace qdl
