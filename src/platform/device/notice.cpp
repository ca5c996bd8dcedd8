#include "platform/device/notice.hpp"

#include "platform/device/overlay.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/time/timeline.hpp"

namespace qdl {
namespace {

constexpr TextStyle noticeStyle{.size = 14, .color = overlay::ink, .width = 270};
constexpr Vec2 noticePadding{14, 7};
constexpr double noticeCorner = 12;
constexpr double headMargin = 12;
constexpr Millis fadeTime = 150ms;
constexpr Millis stayTime = 2400ms;

} // namespace

Handle<Group> makeNotice(Stage& stage, Timeline& timeline, const std::string& text) {
    auto notice = stage.root()->make<Group>();
    const Vec2 size = notice->make<Text>(text, noticeStyle)->inkBounds().size() + noticePadding * 2;
    overlay::addPlate(*notice, size, overlay::paper, noticeCorner);
    notice->setPosition({stage.screen().DCX, stage.screen().DT + headMargin + size.y / 2});

    notice->alpha = 0;
    timeline.to(notice, {.time = fadeTime, .alpha = 1});
    timeline.to(notice,
                {.time = fadeTime, .delay = stayTime, .alpha = 0, .onComplete = [notice] { notice->remove(); }});
    return notice;
}

} // namespace qdl
