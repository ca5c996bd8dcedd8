/*
 * Builds an app's share content from its family's texts, the settings and the links; a family
 * without post texts gets a wall post with a message alone.
 */
#include "core/gm/sharing.hpp"

#include "core/family.hpp"
#include "core/gm/links.hpp"
#include "core/settings.hpp"

#include <fmt/format.h>

namespace qdl {

Sharing makeSharing(AppCode app, const Family& family, const Settings& settings, const Links& links) {
    const ShareTexts& texts = family.shareTexts;
    if (texts.posts.empty())
        return {.fbpw = {.message = "Test Message"}};
    // The name is that of the family's first app, not of `app`, so `family.apps` must not be empty
    // here.
    const std::string name(family.apps.front().name);
    Sharing sharing{.fbpw = {.picture = settings.product(app).wallPostPicture,
                             .description = std::string(texts.description),
                             .link = links.lnk_hp,
                             .name = name,
                             .caption = std::string(texts.caption)},
                    .fbrqmsg = fmt::format(R"("{}"! fetch it and challenge me!)", name)};
    for (const std::string_view post : texts.posts)
        sharing.monkeyShareTexts.push_back(std::string(post) + links.storeLink(app));
    return sharing;
}

} // namespace qdl
