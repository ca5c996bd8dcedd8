#pragma once

#include "core/gm/promotion.hpp"
#include "platform/display/group.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

struct Context;

/// `qdlcp`: promotes our other apps with pictures that ship with every build. Its full-screen ads, app walls and
/// banners lie on the stage and outlive the scene; a new one replaces the one before.
class HouseAds : Owner {
public:
    explicit HouseAds(const Context& context) : context_(context) {}

    void showFullscreen();
    void showAppWall();
    void showPopup();
    /// Arms the banner reload.
    void showBanner(BannerPosition position);
    void showCustomBanner(Vec2 centre);
    /// The icon goes with `parent`.
    void showIconAds(const Handle<Group>& parent, Vec2 at, double scale) const;

    void removeBanner();
    /// Fades the full-screen ad or app wall out.
    void removeFullscreen();

private:
    struct PageLayout;

    void openPage(const PageLayout& layout, Millis stay);

    const Context& context_;
    Handle<Group> page_; ///< the full-screen ad or app wall
    Handle<Group> banner_;
};

} // namespace qdl
