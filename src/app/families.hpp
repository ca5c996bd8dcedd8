#pragma once

#include "core/build_switches.hpp"
#include "core/data_module.hpp"

namespace qdl {

struct Modules;

/// What a master app plugs into the app core.
struct Family {
    AppCode master;
    DataModule (*loadData)(Platform& platform);
    void (*addScenes)(Modules& app);
};

/// Throws an Error if the app's family has no scenes yet.
const Family& findFamily(const AppIdentity& app);

} // namespace qdl
