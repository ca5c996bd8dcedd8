#pragma once

#include "app/app.hpp"
#include "app/families.hpp"
#include "framework/context.hpp"
#include "platform/storage/folder_lock.hpp"
#include "services/family_state.hpp"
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
    FamilyState familyState; ///< what the family's scenes hand each other; outlives them, as ~Modules ends them first

    Owner owner; ///< of the app-wide listeners
};

} // namespace qdl
