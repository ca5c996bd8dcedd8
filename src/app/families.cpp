/*
 * Links an app to the code of its family and refuses a mismatch before any scene is added.
 * findFamilyCode() picks the family's row and runs both checks on it, so Modules, which keeps the
 * result, holds a play profile that passed them. addFamilyScenes() relies on that when it later
 * hands the same profile to the play scene.
 */
#include "app/families.hpp"

#include "app/modules.hpp"
#include "framework/loader_scene.hpp"
#include "gameplay/profile.hpp"
#include "gameplay/scene/play_scene.hpp"
#include "platform/base/error.hpp"
#include "screens/language_scene.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace qdl {

const FamilyCode& findFamilyCode(const AppIdentity& app) {
    const auto families = pluggedFamilies();
    const auto found = std::ranges::find(families, app.master, &FamilyCode::master);
    if (found == families.end())
        throw Error(fmt::format("the app {} cannot be played yet: its family has no scenes", spelling(app.code)));
    // Without a play profile the rules are an empty span, so such a family passes only if it
    // offers no modes at all.
    checkRules(familyOf(app.master), found->playProfile ? found->playProfile->modes : std::span<const ModeRow>{});
    if (found->playProfile)
        checkProfile(*found->playProfile);
    // Modules keeps this reference for the whole run, so the rows behind pluggedFamilies() must
    // outlive the local view of them.
    return *found;
}

void addFamilyScenes(Modules& app) {
    const FamilyScenes scenes{app.context, app.services, app.familyState};
    const Family& family = app.build.family();
    scenes.add<LoaderScene>(LoaderScene::sceneName);
    if (family.asksLanguage || family.offersLanguage)
        scenes.add<LanguageScene>(app.GM.scnstn);
    if (const PlayProfile* profile = app.familyCode.playProfile)
        scenes.add<PlayScene>(app.GM.scngp, *profile, app.services.ads);
    app.familyCode.addScenes(scenes);
}

void checkRules(const Family& family, std::span<const ModeRow> rules) {
    const auto hasRules = [&](ModeCode mode) {
        const auto row = std::ranges::find(rules, mode, &ModeRow::code);
        // A row made with the plain Mode base counts as having no rules, the same as no row.
        return row != rules.end() && row->make != &makeMode<Mode>;
    };
    if (const auto lacking = std::ranges::find_if_not(family.modes, hasRules); lacking != family.modes.end())
        throw Error(fmt::format("the family {} offers the mode {}, which has no rules", spelling(family.master),
                                spelling(*lacking)));
}

void checkProfile(const PlayProfile& profile) {
    if (profile.particleSheets.empty())
        throw Error("the play profile names no sheets for its particles");
    const HudWords& words = profile.hudWords;
    for (const std::string_view word :
         {words.startGroup, words.startKey, words.timeUp, words.hint, words.combo, words.bonus})
        if (word.empty())
            throw Error("the play profile leaves out one of the play scene's words");
}

} // namespace qdl
