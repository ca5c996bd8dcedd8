#pragma once

#include "core/build_switches.hpp"
#include "core/globals.hpp"
#include "core/gm.hpp"
#include "core/save_box.hpp"
#include "core/settings.hpp"
#include "core/texts.hpp"
#include "framework/event_log.hpp"
#include "framework/game_clock.hpp"
#include "framework/local_boards.hpp"
#include "framework/qdl_mng.hpp"
#include "framework/save_file.hpp"
#include "platform/platform.hpp"

namespace qdl {

/// All that a scene or helper is given of the running app. The app owns it, and it outlives every scene.
struct Context {
    Platform& platform;
    const BuildSwitches& build;
    const Settings& settings;
    const Texts& texts;
    GameModel& GM;
    Globals& globals;
    SaveBox& saveBox;
    SaveFile& saveFile;
    LocalBoards& boards;
    EventLog& log;
    GameClock& clock;
    QDLmng& framework;
};

} // namespace qdl
