#include "monkey/flying/shop_scene.hpp"

#include "framework/context.hpp"
#include "framework/game_flow.hpp"
#include "framework/ui/labels.hpp"
#include "framework/ui/theme.hpp"
#include "monkey/flying/flyer.hpp"
#include "monkey/flying/flying_pictures.hpp"
#include "monkey/flying/parallax.hpp"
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
constexpr double rowFriction = 0.74; ///< of a row's glide, kept each frame

// The layout, in points from the screen's edges and middle.
constexpr Color veilColour{0.08, 0.12, 0.1};
constexpr double veilAlpha = 0.2;
constexpr double pictureScale = 0.8;
constexpr int previewFrames = 8;     ///< one a world
constexpr double arrowInset = 24;    ///< of the world's arrows from the sides
constexpr double rowShift = 50;      ///< of the rows left of the middle, which leaves room for their tags
constexpr double firstRowDrop = 86;  ///< of the first row below the world's picture
constexpr double tagShift = 104;     ///< of a row's tag right of the row
constexpr Vec2 worldTagAt{-40, 34};  ///< from the world's picture
constexpr Vec2 worldLockAt{92, -40}; ///< from the world's picture
constexpr Vec2 rowLockAt{24, 24};    ///< from the row's middle
constexpr double tagScale = 0.75;    ///< of the currency's icon and of the lock
constexpr double unsoldAlpha = 0.5;  ///< of an item that this edition does not sell
constexpr Vec2 playInset{46, 40};    ///< from the bottom right corner
constexpr double playScale = 0.7;
constexpr double purseRise = 38; ///< of the purse above the bottom
constexpr double purseIconScale = 0.8;
constexpr double coinIconInset = 28; ///< from the left side
constexpr double coinCountInset = 90;
constexpr double tokenIconShift = -10; ///< from the middle
constexpr double tokenCountShift = 36;
constexpr Millis costFadePerCoin = 3ms; ///< a red cost fades the slower, the more it was
constexpr Millis shortestCostFade = 500ms;

/// Frames of the tags' animations: the currency's icon shows a token, then a coin; the lock is shut, then open.
constexpr int tokenFrame = 1;
constexpr int coinFrame = 2;
constexpr int shutFrame = 1;
constexpr int openFrame = 2;

constexpr double pictureRise = 172; ///< of the world picture above the centre: tall screens have the shop in the middle
constexpr Vec2 buyOffset{50, 0};    ///< from the currency's icon
constexpr double buyScale = 1.3;    ///< so that four figures fit its plate, and the rows' tags keep apart
constexpr Vec2 priceOnPlate{0, 3};
constexpr double priceSize = 20;

/// Of the prices and the purse, in the game font with the emboss of dark texts; a cost shows in red.
TextStyle pricesStyle(const TextStyles& styles, Color color = Color::black()) {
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
    view()->makeAt<Shape>(screen.centre(), rectOutline({screen.DDW, screen.DDH}), veilColour)->alpha = veilAlpha;

    const Vec2 pictureAt{screen.DCX, screen.DCY - pictureRise};
    worldPicture_ =
        genImageQDL(context_, view(), fly::worldPreview, {.at = pictureAt, .animation = {.count = previewFrames}});
    worldPicture_->setScale(pictureScale);
    worldPicture_->setFrame(context_.GM.bgwld);
    worldPicture_->name = itemName(worldSlot, context_.GM.bgwld);
    genButtonQDL(context_, view(), theme::left,
                 {.name = "world.previous", .at = {screen.DL + arrowInset, pictureAt.y}, .touchEnded = [this] {
                      selectWorld(shown_[worldSlot] - 1);
                  }});
    genButtonQDL(context_, view(), theme::right,
                 {.name = "world.next", .at = {screen.DR - arrowInset, pictureAt.y}, .touchEnded = [this] {
                      selectWorld(shown_[worldSlot] + 1);
                  }});

    for (std::size_t slot = 0; slot < slots; ++slot) {
        const bool isWorld = slot == worldSlot;
        const Vec2 rowAt{screen.DCX - rowShift, pictureAt.y + firstRowDrop + rowGap * static_cast<double>(slot)};
        if (!isWorld)
            rows_[slot] = genPartRow(slot, rowAt);
        const Vec2 tagAt = isWorld ? pictureAt + worldTagAt : rowAt + Vec2{tagShift, 0};
        PriceTag& tag = tags_[slot];
        tag.icon = genImageQDL(
            context_, view(), theme::token,
            {.at = tagAt, .scale = tagScale, .animation = {.frames = {theme::token.frame, theme::coin.frame}}});
        // The price stands on the plate of the Buy button, a price tag.
        tag.buy = genButtonQDL(context_, view(), theme::priceBadge,
                               {.name = fmt::format("buy.{}", slot + 1),
                                .at = tagAt + buyOffset,
                                .scale = buyScale,
                                .touchEnded = [this, slot] { buyItem(slot); }});
        tag.price = genLabel(view(), "", tagAt + buyOffset + priceOnPlate, pricesStyle(context_.GM));
        tag.lock = genImageQDL(context_, view(), fly::lockShut,
                               {.at = isWorld ? pictureAt + worldLockAt : rowAt + rowLockAt,
                                .scale = tagScale,
                                .animation = {.count = openFrame}});
        tag.lock->setFrame(openFrame);
        showTag(slot, shown_[slot], false);
        if (!isWorld)
            snapRow(slot, shown_[slot], Snap::place);
    }
    addPurse();
    genButtonQDL(context_, view(), theme::play,
                 {.name = "play",
                  .at = {screen.DR - playInset.x, screen.DB - playInset.y},
                  .scale = playScale,
                  .touchEnded = [this] {
                      isCounting_ = false;
                      crossFadeTo(context_, context_.GM.scngp, leavingTime);
                  }});
}

Handle<ScrollView> ShopScene::genPartRow(std::size_t slot, Vec2 at) {
    genImageQDL(context_, view(), fly::selectionFrame, {.at = at});
    const int length = rowLengths_[slot];
    auto row = view()->makeAt<ScrollView>(
        at, ScrollViewOptions{
                .size = rowSize, .axis = Axis::horizontal, .paddingAfter = rowWidth, .friction = rowFriction});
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
            icon->alpha = unsoldAlpha;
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
        tag.lock->setFrame(openFrame);
        showTag(slot, number, false);
    } else if (number > run_.datacprtlmt[slot]) {
        showTag(slot, number, false); // not sold in this edition
    } else {
        tag.lock->setFrame(shutFrame);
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
    tag.icon->setFrame(currencyOf(item) == Currency::coin ? coinFrame : tokenFrame);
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
        tag.lock->setFrame(openFrame);
        showTag(worldSlot, number, false);
    } else {
        tag.lock->setFrame(shutFrame);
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
    tags_[slot].lock->setFrame(openFrame);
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
        cost,
        {.time = std::max(costFadePerCoin * item.cost, shortestCostFade), .y = counter->y - costRise, .alpha = 0});
    if (slot == worldSlot)
        context_.GM.bgwld = number;
    run_.datachr[slot] = number;
    storeWardrobe(run_, context_.saveBox);
}

void ShopScene::addPurse() {
    const Screen& screen = context_.platform.screen;
    const double row = screen.DB - purseRise;
    coinsShown_ = targets_.coins;
    gemsShown_ = targets_.tokens;
    const TextStyle priceStyle = pricesStyle(context_.GM);
    genImageQDL(context_, view(), theme::coin, {.at = {screen.DL + coinIconInset, row}, .scale = purseIconScale});
    coinCounter_ = genLabel(view(), std::to_string(coinsShown_), {screen.DL + coinCountInset, row}, priceStyle);
    genImageQDL(context_, view(), theme::token, {.at = {screen.DCX + tokenIconShift, row}, .scale = purseIconScale});
    gemCounter_ = genLabel(view(), std::to_string(gemsShown_), {screen.DCX + tokenCountShift, row}, priceStyle);
    const TextStyle costStyle = pricesStyle(context_.GM, theme::tokenRed);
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
