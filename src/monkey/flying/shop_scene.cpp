#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/flying/flyer.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/flying_screens.hpp"
#include "monkey/flying/wardrobe.hpp"
#include "platform/display/shape.hpp"
#include "services/services.hpp"

#include <fmt/format.h>

#include <cmath>

namespace qdl {
namespace {

constexpr double pitch = 64; ///< points from one item of a row to the next
constexpr Vec2 rowSize{176, 64};
constexpr double rowWidth = 2000; ///< of the content, so that the last item can stand in the middle
constexpr double rowGap = 56;     ///< between the rows' centres
constexpr Millis snapDelay = 20ms;
constexpr Millis snapTime = 300ms;
constexpr Millis placeTime = 1ms; ///< a row's first placing, which is all but at once
constexpr double costRise = 80;   ///< of a red cost above its counter
constexpr int coinStep = 10;      ///< a frame
constexpr int coinSoundEvery = 3; ///< frames
constexpr double shopSpeed = 1;

constexpr double pictureRise = 172; ///< of the world picture above the centre: tall screens have the shop in the middle
constexpr Vec2 buyOffset{50, 0};    ///< from the currency's icon
constexpr double buyScale = 1.5;    ///< so that four figures fit its plate
constexpr Vec2 priceOnPlate{0, 3};
constexpr double priceSize = 20;

/// Of the prices and the purse, in the game font with the emboss of dark texts; a cost shows in red.
TextStyle priceStyle(const TextStyles& styles, Color color = Color::black()) {
    return {.font = styles.fntgp, .size = priceSize, .color = color, .emboss = styles.sc_embtxs_white};
}

/// Content offset that centres item `number`.
double offsetOf(int number) {
    return pitch * (number - 1);
}

Currency currencyOf(const PartItem& item) {
    return item.costtype;
}

} // namespace

ShopScene::ShopScene(const SceneEntry& entry, const Context& context, Services& services, FlyingRun& run)
    : Scene(entry), context_(context), services_(services), run_(run), equipped_(run.datachr), shown_(run.datachr),
      targets_(context.GM.cur_currency) {
    for (std::size_t slot = 0; slot < partSlots; ++slot)
        rowLengths_[slot] = run.slotSize(slot);
}

void ShopScene::create() {
    const Screen& screen = context_.platform.screen;
    enterScene(context_, SceneKind::shop);
    context_.log.logEvent("enter_shop");
    services_.ads.showRandomPopupAd(AdMode::show);
    newKYBG(context_, view(), context_.GM.bgwld, shopSpeed);
    // A veil over the world, so that the rows stand out from it.
    view()->makeAt<Shape>(screen.centre(), rectOutline({screen.DDW, screen.DDH}), Color{0.08, 0.12, 0.1})->alpha = 0.2;

    const Vec2 pictureAt{screen.DCX, screen.DCY - pictureRise};
    worldPicture_ = genImageQDL(context_, view(), fly::worldPreview, {.at = pictureAt, .animation = {.count = 8}});
    worldPicture_->setScale(0.8);
    worldPicture_->setFrame(context_.GM.bgwld);
    worldPicture_->name = itemName(worldSlot, context_.GM.bgwld);
    genButtonQDL(context_, view(), theme::left,
                 {.name = "world.previous", .at = {screen.DL + 24, pictureAt.y}, .touchEnded = [this] {
                      selectWorld(shown_[worldSlot] - 1);
                  }});
    genButtonQDL(context_, view(), theme::right,
                 {.name = "world.next", .at = {screen.DR - 24, pictureAt.y}, .touchEnded = [this] {
                      selectWorld(shown_[worldSlot] + 1);
                  }});

    for (std::size_t slot = 0; slot < slots; ++slot) {
        const bool isWorld = slot == worldSlot;
        const Vec2 rowAt{screen.DCX - 50, pictureAt.y + 86 + rowGap * static_cast<double>(slot)};
        if (!isWorld)
            rows_[slot] = genPartRow(slot, rowAt);
        const Vec2 tagAt = isWorld ? pictureAt + Vec2{-40, 34} : Vec2{rowAt.x + 104, rowAt.y};
        PriceTag& tag = tags_[slot];
        tag.icon = genImageQDL(context_, view(), theme::token,
                               {.at = tagAt, .scale = 0.75, .animation = {.frames = {16, 17}}});
        // The price stands on the plate of the Buy button, a price tag.
        tag.buy = genButtonQDL(context_, view(), theme::priceBadge,
                               {.name = fmt::format("buy.{}", slot + 1),
                                .at = tagAt + buyOffset,
                                .scale = buyScale,
                                .touchEnded = [this, slot] { buyItem(slot); }});
        tag.price = genLabel(view(), "", tagAt + buyOffset + priceOnPlate, priceStyle(context_.GM));
        tag.lock = genImageQDL(context_, view(), fly::lockShut,
                               {.at = isWorld ? pictureAt + Vec2{92, -40} : rowAt + Vec2{24, 24},
                                .scale = 0.75,
                                .animation = {.count = 2}});
        tag.lock->setFrame(2);
        showTag(slot, shown_[slot], false);
        if (!isWorld)
            snapRow(slot, shown_[slot], Snap::place);
    }
    addPurse();
    genButtonQDL(context_, view(), theme::play,
                 {.name = "play", .at = {screen.DR - 46, screen.DB - 40}, .scale = 0.7, .touchEnded = [this] {
                      isCounting_ = false;
                      crossFadeTo(context_, context_.GM.scngp, leavingTime);
                  }});
}

Handle<ScrollView> ShopScene::genPartRow(std::size_t slot, Vec2 at) {
    genImageQDL(context_, view(), fly::selectionFrame, {.at = at});
    const int length = rowLengths_[slot];
    auto row = view()->makeAt<ScrollView>(
        at, ScrollViewOptions{.size = rowSize, .axis = Axis::horizontal, .paddingAfter = rowWidth, .friction = 0.74});
    row->name = fmt::format("row.{}", slot + 1);
    row->content()
        ->makeAt<Shape>({pitch / 2 * length, rowSize.y / 2}, rectOutline({2 * pitch * length, rowSize.y}),
                        Color::black())
        ->alpha = 0;
    for (int number = 1; number <= length; ++number) {
        const auto icon = genImageQDL(context_, row->content(), partCell(slot, number, true),
                                      {.at = {rowSize.x / 2 + pitch * (number - 1), rowSize.y / 2}});
        icon->name = itemName(slot, number);
        if (number > run_.datacprtlmt[slot])
            icon->alpha = 0.5;
    }
    row->onRelease = [this, slot](const Touch& touch) { onPartRowTouch(slot, touch); };
    return row;
}

void ShopScene::onPartRowTouch(std::size_t slot, const Touch& touch) {
    const int moved = static_cast<int>(std::round((touch.start.x - touch.position.x) / pitch));
    const int number = std::clamp(shown_[slot] + moved, 1, rowLengths_[slot]);
    if (number != shown_[slot])
        context_.GM.taud.play("flippage1");
    const PartItem& item = run_.item(slot, number);
    PriceTag& tag = tags_[slot];
    tag.price->setText(std::to_string(item.cost));
    if (item.unlock) {
        equipped_[slot] = number;
        tag.lock->setFrame(2);
        showTag(slot, number, false);
    } else if (number > run_.datacprtlmt[slot]) {
        showTag(slot, number, false); // not sold in this edition
    } else {
        tag.lock->setFrame(1);
        showTag(slot, number, true);
    }
    shown_[slot] = number;
    run_.datachr[slot] = equipped_[slot];
    storeWardrobe(run_, context_.saveBox);
    snapRow(slot, number, Snap::glide);
}

void ShopScene::snapRow(std::size_t slot, int number, Snap how) {
    const Handle<ScrollView> row = rows_[slot];
    const bool isPlacing = how == Snap::place;
    context_.platform.plain.tween(row, {.time = isPlacing ? placeTime : snapTime,
                                        .delay = isPlacing ? 0ms : snapDelay,
                                        .from = row->scrollPosition(),
                                        .to = offsetOf(number),
                                        .onChange = [row](double position) { row->scrollTo(position); }});
}

void ShopScene::showTag(std::size_t slot, int number, bool isShown) {
    PriceTag& tag = tags_[slot];
    const PartItem& item = run_.item(slot, number);
    tag.icon->setFrame(currencyOf(item) == Currency::coin ? 2 : 1);
    tag.price->setText(std::to_string(item.cost));
    tag.icon->isVisible = tag.price->isVisible = tag.buy->isVisible = isShown;
}

void ShopScene::selectWorld(int frame) {
    const int number = std::clamp(frame, 1, run_.slotSize(worldSlot));
    const PartItem& world = run_.item(worldSlot, number);
    worldPicture_->setFrame(number);
    worldPicture_->name = itemName(worldSlot, number);
    PriceTag& tag = tags_[worldSlot];
    if (world.unlock) {
        context_.GM.bgwld = equipped_[worldSlot] = run_.datachr[worldSlot] = number;
        storeWardrobe(run_, context_.saveBox);
        tag.lock->setFrame(2);
        showTag(worldSlot, number, false);
    } else {
        tag.lock->setFrame(1);
        showTag(worldSlot, number, true);
    }
    shown_[worldSlot] = number;
}

void ShopScene::buyItem(std::size_t slot) {
    const int number = shown_[slot];
    PartItem& item = run_.datacprt[slot][static_cast<std::size_t>(number - 1)];
    const Currency currency = currencyOf(item);
    Purse& purse = context_.saveBox.purse();
    if (item.unlock || item.cost > purse[currency])
        return;
    purse[currency] -= item.cost;
    targets_[currency] -= item.cost;
    context_.GM.cur_currency = purse;
    item.unlock = true;
    tags_[slot].lock->setFrame(2);
    context_.GM.taud.play("cash");
    showTag(slot, number, false);
    equipped_[slot] = number;
    context_.log.logEvent("claim_shop", {{"slot", std::to_string(slot + 1)}, {"item", std::to_string(number)}});

    const Handle<Text>& cost = costTexts_[currency == Currency::coin ? 0 : 1];
    const Handle<Text>& counter = currency == Currency::coin ? coinCounter_ : gemCounter_;
    cost->setText(fmt::format("-{}", item.cost));
    for (std::size_t index = 0; index < costTexts_.size(); ++index) {
        const Handle<Text>& each = costTexts_[index];
        context_.platform.plain.cancelTransitions(each);
        each->y = (index == 0 ? coinCounter_ : gemCounter_)->y - costRise;
    }
    cost->y = counter->y;
    cost->alpha = 1;
    cost->isVisible = true;
    context_.platform.plain.to(
        cost, {.time = Millis(std::max(3.0 * item.cost, 500.0)), .y = counter->y - costRise, .alpha = 0});
    if (slot == worldSlot)
        context_.GM.bgwld = number;
    run_.datachr[slot] = number;
    storeWardrobe(run_, context_.saveBox);
}

void ShopScene::addPurse() {
    const Screen& screen = context_.platform.screen;
    const double row = screen.DB - 38;
    coinsShown_ = targets_.coins;
    gemsShown_ = targets_.tokens;
    genImageQDL(context_, view(), theme::coin, {.at = {screen.DL + 28, row}, .scale = 0.8});
    coinCounter_ = genLabel(view(), std::to_string(coinsShown_), {screen.DL + 90, row}, priceStyle(context_.GM));
    genImageQDL(context_, view(), theme::token, {.at = {screen.DCX - 10, row}, .scale = 0.8});
    gemCounter_ = genLabel(view(), std::to_string(gemsShown_), {screen.DCX + 36, row}, priceStyle(context_.GM));
    const TextStyle costStyle = priceStyle(context_.GM, theme::tokenRed);
    costTexts_[0] = genLabel(view(), "", coinCounter_->position(), costStyle);
    costTexts_[1] = genLabel(view(), "", gemCounter_->position(), costStyle);
    for (const auto& cost : costTexts_)
        cost->isVisible = false;
}

void ShopScene::purseTick() {
    if (!isCounting_)
        return;
    ++frameCount_;
    if (coinsShown_ > targets_.coins) {
        coinsShown_ = std::max(coinsShown_ - coinStep, targets_.coins);
        coinCounter_->setText(std::to_string(coinsShown_));
        if (frameCount_ % coinSoundEvery == 0)
            context_.GM.taud.playAny("coin");
    }
    if (gemsShown_ > targets_.tokens) {
        gemCounter_->setText(std::to_string(--gemsShown_));
        context_.GM.taud.play("gem");
    }
}

void ShopScene::show(ScenePhase phase) {
    if (phase == ScenePhase::did)
        context_.platform.enterFrame.add(*this, [this] { purseTick(); });
}

void ShopScene::destroy() {
    context_.saveBox.save();
}

} // namespace qdl
