/*
 * Drives the fake platform's device service through alerts, links, mail and notifications, and
 * checks what reaches the display tree, the host and the stored data. The alert tests look up
 * buttons by node name under root and touch their centres, so an alert must be showing before a
 * button's place is asked for.
 */
#include "fakes/fake_platform.hpp"

#include <gmock/gmock.h>

namespace qdl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Searches depth first and returns an empty handle when no node matches.
Handle<Node> findNamed(const Handle<Node>& node, std::string_view name) {
    if (node->name == name)
        return node;
    if (const Group* group = node->asGroup())
        for (const auto& child : group->children())
            if (auto found = findNamed(child, name))
                return found;
    return {};
}

struct DeviceTest : testing::Test, FakePlatform {
    Vec2 placeOf(std::string_view button) { return findNamed(root, button)->contentBounds().centre(); }

    Device& device = platform.device;
};

TEST_F(DeviceTest, AnAlertBlocksTheGameUntilAButtonIsReleasedOn) {
    std::vector<int> answers;
    device.showAlert({"Title", "Sure?", {"No", "Yes"}, root, [&](int button) { answers.push_back(button); }});
    wait(500ms);

    tap({5, 5});
    // Pressed on button 1 and released on button 2, the touch answers nothing: the single answer
    // below comes from the full tap.
    platform.input.touch(TouchPhase::began, placeOf("alert.1"));
    platform.input.touch(TouchPhase::ended, placeOf("alert.2"));
    EXPECT_TRUE(platform.input.isUnderModalLayer());

    tap(placeOf("alert.2"));
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_FALSE(platform.input.isUnderModalLayer());
}

TEST_F(DeviceTest, AnAlertThatOutlivesItsOwnerClosesWithoutAnAnswer) {
    device.showAlert({.message = "Gone", .owner = Owner(), .onButton = [](int) { FAIL(); }});
    tap(placeOf("alert.1"));
    EXPECT_FALSE(platform.input.isUnderModalLayer());
}

TEST_F(DeviceTest, OnlyWebAndMailLinksLeaveTheGameAndTheOthersGetAPassingNotice) {
    const auto before = root->children().size();
    for (const char* link : {"", "file:///etc/passwd", "--help", "https://example.test/\nrm", "https://example.test/"})
        device.openURL(link);
    device.showMailPopup({"us@example.test?bcc=x", "A&B", "羊 1"});

    // The ? and = in the address are escaped, so its bcc stays part of the address and adds no
    // mail header.
    EXPECT_THAT(host.launched, ElementsAre("https://example.test/",
                                           "mailto:us@example.test%3Fbcc%3Dx?subject=A%26B&body=%E7%BE%8A%201"));
    // Four links are refused, but root gains just one child, which is gone after five seconds.
    EXPECT_EQ(root->children().size(), before + 1);
    wait(5s);
    EXPECT_EQ(root->children().size(), before);
}

TEST_F(DeviceTest, NotificationsAreKeptUntilTheyAreCancelled) {
    device.scheduleNotification({.secondsAhead = 60, .alert = "Come back"});
    EXPECT_THAT(data.read("notifications.json"), HasSubstr(std::to_string(host.unixTime() + 60)));
    device.cancelNotifications();
    EXPECT_THAT(data.read("notifications.json"), Not(HasSubstr("Come back")));
}

} // namespace
} // namespace qdl::test
