/*
 * Builds a line of text on a plate sized to fit it, then leaves its life to two tweens on the
 * timeline, the second of which removes it.
 */
#include "platform/device/notice.hpp"

#include "platform/base/utf8.hpp"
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
constexpr Millis stayTime = 2400ms;   ///< Long enough to read a short line.
constexpr std::size_t shortLine = 40; ///< Characters.
constexpr Millis readingTime = 60ms;  ///< For each character beyond a short line.

// A text of 50 characters stays 2400 + 10 * 60 = 3000 ms. Subtracting the smaller of the two
// numbers keeps the unsigned difference from wrapping round for a short text.
Millis timeToRead(const std::string& text) {
    const std::size_t characters = decodeUtf8(text).size();
    return stayTime + readingTime * static_cast<double>(characters - std::min(characters, shortLine));
}

} // namespace

Handle<Group> makeNotice(Stage& stage, Timeline& timeline, const std::string& text) {
    auto notice = stage.root()->make<Group>();
    const Vec2 size = notice->make<Text>(text, noticeStyle)->inkBounds().size() + noticePadding * 2;
    overlay::addPlate(*notice, size, overlay::paper, noticeCorner);
    // The plate lies about the notice's origin, so half its height is added to bring its upper
    // side `headMargin` below DT.
    notice->setPosition({stage.screen().DCX, stage.screen().DT + headMargin + size.y / 2});

    notice->alpha = 0;
    timeline.to(notice, {.time = fadeTime, .alpha = 1});
    timeline.to(notice, {.time = fadeTime, .delay = timeToRead(text), .alpha = 0, .onComplete = [notice] {
                             notice->remove();
                         }});
    return notice;
}

} // namespace qdl
