#pragma once

#include "app/app.hpp"
#include "app/families.hpp"
#include "framework/context.hpp"
#include "monkey/climbing/climb_run.hpp"
#include "monkey/flying/flying_run.hpp"
#include "platform/storage/folder_lock.hpp"
#include "services/services.hpp"

namespace qdl {

/// All that one app owns, in the order in which it is built. A new service becomes a member here.
struct Modules {
    Modules(Platform& platform, AppOptions options);
    ~Modules();

    Platform& platform;
    const Settings settings;
    const BuildSwitches build;
    const FamilyCode& familyCode;
    const FolderLock lock;
    Globals globals;
    const Texts texts;
    GameModel GM;
    SaveBox saveBox;
    SaveFile saveFile;
    LocalBoards boards{saveFile};
    EventLog log{platform.console, GM, build.debug};
    GameClock clock{platform};
    QDLmng framework;

    Context context{platform, build, settings, texts, GM, globals, saveBox, saveFile, boards, log, clock, framework};
    Services services{context};
    ClimbRun climbRun;   ///< what the climbing game's scenes hand each other
    FlyingRun flyingRun; ///< the flying game's wardrobe

    Owner owner; ///< of the app-wide listeners
};

} // namespace qdl
