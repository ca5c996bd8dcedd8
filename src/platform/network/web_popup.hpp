#pragma once

#include "platform/display/group.hpp"
#include "platform/time/millis.hpp"

namespace qdl {

class Platform;

/// Stands in for a browser over the whole screen. It shows that it is busy, follows redirects, and offers each link
/// to a listener. It cannot show a page.
class WebPopup {
public:
    struct Listener {
        /// On false the popup stays as it is, busy, until the listener closes it.
        std::function<bool(const std::string& link)> mayLoad;
        /// The links have led to a page, to an error, or round in a circle. The popup has closed.
        std::function<void()> onDeadEnd;
    };

    explicit WebPopup(Platform& platform) : platform_(platform) {}
    WebPopup(const WebPopup&) = delete;
    WebPopup& operator=(const WebPopup&) = delete;
    ~WebPopup() { close(); }

    /// Replaces what it was showing.
    void show(const std::string& link, const Listener& listener);
    void close() const { view_->remove(); }
    void closeAfter(Millis delay) const;

private:
    void load(const std::string& link, const Listener& listener, int redirectsLeft);

    Platform& platform_;
    Handle<Group> view_; ///< Owns the request under way.
};

} // namespace qdl
