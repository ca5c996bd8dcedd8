#pragma once

#include "framework/ui/button.hpp"
#include "monkey/flying/flying_run.hpp"
#include "platform/scenes/scene.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <array>

namespace qdl {

class Services;
struct Context;

/// `KY_shop`: dresses the monkey from five rows of parts, picks the world, and buys what is not owned yet.
class ShopScene : public Scene {
public:
    ShopScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run);

    void create() override;
    void show(ScenePhase phase) override;
    void destroy() override;

private:
    /// What each slot shows beside its row, or on the world's picture.
    struct PriceTag {
        Handle<Sprite> icon;
        Handle<Text> price;
        Handle<Button> buy;
        Handle<Sprite> lock;
    };

    /// Its icons lie in a strip that any touch along the row drags; the one in the middle is the slot's choice.
    Handle<ScrollView> genPartRow(std::size_t slot, Vec2 at);
    void onPartRowTouch(std::size_t slot, const Touch& touch);
    void selectWorld(int frame);
    void buyItem(std::size_t slot);
    void purseTick();
    void showTag(std::size_t slot, int number, bool isShown);
    /// How a row comes to rest on an item: placed as the shop opens, or gliding there after a touch.
    enum class Snap { place, glide };
    void snapRow(std::size_t slot, int number, Snap how);
    void addPurse();

    const Context& context_;
    Services& services_;
    FlyingRun& run_;

    Outfit equipped_;
    Outfit shown_;
    std::array<int, partSlots> rowLengths_{};
    Purse targets_;
    bool isCounting_ = true;
    long frameCount_ = 0;

    std::array<Handle<ScrollView>, partSlots> rows_;
    std::array<PriceTag, slots> tags_;
    Handle<Sprite> worldPicture_;
    Handle<Text> coinCounter_;
    Handle<Text> gemCounter_;
    std::array<Handle<Text>, 2> costTexts_; ///< coins, gems
    int coinsShown_ = 0;
    int gemsShown_ = 0;
};

} // namespace qdl
