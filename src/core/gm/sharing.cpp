#include "core/gm/sharing.hpp"

#include "core/family.hpp"
#include "core/gm/links.hpp"
#include "core/settings.hpp"

namespace qdl {

Sharing climbingGameTexts() {
    return {
        .monkeyShareTexts = {R"("Kadrip Pascet"! I climbed 30 tiles in SCORE seconds! Try beat me! )",
                             R"("Kadrip Pascet"! I climbed SCORE tiles in Arcade Mode! Try beat me! )",
                             R"("Kadrip Pascet"! I climbed SCORE tiles in Zen Mode! Try beat me! )",
                             R"("Kadrip Pascet"! I climbed SCORE tiles in Relay Mode! Try beat me! )"},
        .fbpw = {.description = "Climb as high as you can! Can you climb higher than me!?",
                 .name = "Kadrip Pascet",
                 .caption = "Addictive tile climbing game with adorable character and quality graphics, let's climb!"},
        .fbrqmsg = R"("Kadrip Pascet"! fetch it and challenge me!)",
    };
}

Sharing flyingGameTexts() {
    return {
        .monkeyShareTexts = {R"("Kadrip Drevno"! I got SCORE pts! can you do better? )"},
        .fbpw = {.description = "Tap to fly over as many obstacles as you can! Can you go further than me!?",
                 .name = "Kadrip Drevno",
                 .caption = "Take to the air and see how far you get!"},
        .fbrqmsg = R"("Kadrip Drevno"! fetch it and challenge me!)",
    };
}

Sharing platformerTexts() {
    return {
        .monkeyShareTexts = {R"("Kadrip Quest 2"! I ran SCORE tiles before I fell! Can you go further? )"},
        .fbpw = {.description = "Run and jump from island to island! Can you get further than me!?",
                 .name = "Kadrip Quest 2",
                 .caption = "Run, jump and land on every ledge of the floating islands!"},
        .fbrqmsg = R"("Kadrip Quest 2"! fetch it and challenge me!)",
    };
}

Sharing swipeGameTexts() {
    return {
        .monkeyShareTexts =
            {R"("Kadrip Vemmo"! SCORE points before the foe reached me. Swing the sword and beat that! )"},
        .fbpw = {.description = "Swing the sword and cut down the foe before it reaches you!",
                 .name = "Kadrip Vemmo",
                 .caption = "A sword on a spring, and one foe that never gives up."},
        .fbrqmsg = R"("Kadrip Vemmo"! fetch it and challenge me!)",
    };
}

Sharing makeSharing(AppCode app, const Family& family, const Settings& settings, const Links& links) {
    if (!family.shareTexts)
        return {.fbpw = {.message = "Test Message"}};
    auto sharing = family.shareTexts();
    for (auto& text : sharing.monkeyShareTexts)
        text += links.storeLink(app);
    sharing.fbpw.picture = settings.product(app).wallPostPicture;
    sharing.fbpw.link = links.lnk_hp;
    return sharing;
}

} // namespace qdl
