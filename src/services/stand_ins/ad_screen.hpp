#pragma once

#include "platform/display/group.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {

struct Context;
struct PromotionRow;

/// The full-screen ads of the stand-in networks. A new one replaces the one before, which then never ends.
class AdScreen {
public:
    explicit AdScreen(const Context& context) : context_(context) {}

    /// Stays until its button "ad.close" is pressed.
    void showInterstitial(Callback onClosed);
    /// Plays for five seconds and closes by itself.
    void showVideo(Callback onWatched);

private:
    void open();
    void close(const Callback& onClosed);
    void addPoster(const PromotionRow& row);
    void addCountdown();
    void addProgressBar();

    const Context& context_;
    Handle<Group> page_; ///< has its origin in the middle of the screen
    Handle<Group> posters_;
};

} // namespace qdl
