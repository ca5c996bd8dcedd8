#include "app/save_notices.hpp"

#include "app/modules.hpp"

#include <array>

namespace qdl {
namespace {

/// The key of each trouble's text in the group "System", by the trouble's number.
constexpr std::array<const char*, 7> troubleTexts{nullptr,        "nosave",      "nosavefull", "nosaveerror",
                                                  "noreadaccess", "noreaderror", "noreadfile"};

void tell(const Modules& app, SaveTrouble trouble) {
    if (const char* key = troubleTexts.at(static_cast<std::size_t>(trouble)))
        app.platform.device.showNotice(app.texts.get("System", key));
}

} // namespace

void tellSaveTroubles(Modules& app) {
    tell(app, app.platform.saves.shown());
    app.platform.saves.changes.add(app.owner, [&app](SaveTrouble trouble) { tell(app, trouble); });
}

} // namespace qdl
