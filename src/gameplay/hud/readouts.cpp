#include "gameplay/hud/readouts.hpp"

#include "gameplay/play.hpp"
#include "platform/display/canvas.hpp"
#include "platform/display/stage.hpp"

#include <algorithm>

namespace qdl {
namespace {

// The plate is a pill 92 by 40 points in a cell of 96 by 48, cut in quarters: an end, the middle, and an end.
constexpr int middle = 1;   ///< Cells after the left end.
constexpr int rightEnd = 3; ///< The same.
constexpr double pillHeight = 40;
constexpr double pillInset = 2; ///< From the quarter's side to the pill's end.

// Shares of the figures' height.
constexpr double plateHeight = 0.8;
constexpr double signSize = 1.05;
constexpr double signRoom = 1.2;   ///< Left of the figures.
constexpr double rightRoom = 0.35; ///< Right of the figures.
constexpr double screenMargin = 3; ///< Points between the plate and the screen's right edge.

int signFrame(const SheetCell& first, ReadoutSign sign) {
    return first.frame + static_cast<int>(sign) - 1;
}

void platePart(Canvas& canvas, const Sheet& sheet, TextureId texture, const Rect& box, int frame) {
    canvas.quad(box, sheet.uv(frame), texture, Color::white());
}

void plate(Play& play, std::optional<ReadoutSign> sign, std::vector<Handle<Text>> texts) {
    if (!sign || !texts.front() || !texts.front()->isVisible)
        return;
    const HudCells& cells = play.profile.hudCells;
    play.hudTexts.plates.push_back(play.sceneView->make<ReadoutPlate>(
        sheetOf(play.GM, cells.plateEnd), cells.plateEnd.frame, sheetOf(play.GM, cells.firstSign),
        signFrame(cells.firstSign, *sign), texts, play.screen.DR - screenMargin));
    for (const auto& text : texts) // In front of their plate.
        play.sceneView->insert(text);
}

/// The start prompt is centred, so where a plate reaches into its line it narrows on both sides to keep clear of it.
void keepPromptClear(const Play& play) {
    constexpr double gap = 6; // Points.
    Prompt& prompt = *play.hudTexts.textStart;
    const Rect line = prompt.restingBox();
    double reach = line.right;
    for (const auto& plate : play.hudTexts.plates)
        if (const Rect box = plate->plateBox(); box.bottom > line.top && box.top < line.bottom)
            reach = std::min(reach, box.left - gap);
    if (reach < line.right)
        prompt.setWidth(2 * (reach - play.screen.DCX));
}

} // namespace

ReadoutPlate::ReadoutPlate(Sheet ends, int leftEnd, Sheet signs, int sign, std::vector<Handle<Text>> texts,
                           double rightmost)
    : ends_(std::move(ends)), leftEnd_(leftEnd), signs_(std::move(signs)), sign_(sign), texts_(std::move(texts)),
      rightmost_(rightmost) {}

void ReadoutPlate::onAdded() {
    endsTexture_ = stage()->texture(ends_.file).id;
    signsTexture_ = stage()->texture(signs_.file).id;
}

std::optional<Rect> ReadoutPlate::figures() const {
    if (!texts_.front() || !texts_.front()->isVisible)
        return std::nullopt;
    std::optional<Rect> box;
    for (const auto& text : texts_)
        if (text && text->isVisible && !text->text().empty()) {
            const Rect ink = text->localTransform()(text->inkBounds());
            box = box ? box->united(ink) : ink;
        }
    return box;
}

Rect ReadoutPlate::plateBox() const {
    const auto ink = figures();
    if (!ink)
        return {};
    const double height = ink->height() * plateHeight;
    const double left = ink->left - height * signRoom;
    const double right = std::max(std::min(ink->right + height * rightRoom, rightmost_), left + 2 * height);
    return {left, ink->centre().y - height / 2, right, ink->centre().y + height / 2};
}

void ReadoutPlate::draw(Canvas& canvas) const {
    const Rect box = plateBox();
    if (endsTexture_ == TextureId::none || box.width() <= 0)
        return;
    const double scale = box.height() / pillHeight;
    const double top = box.centre().y - ends_.frameHeight * scale / 2;
    const double bottom = top + ends_.frameHeight * scale;
    const double capEnd = box.left + (ends_.frameWidth - pillInset) * scale;
    const double capStart = box.right - (ends_.frameWidth - pillInset) * scale;
    platePart(canvas, ends_, endsTexture_, {box.left - pillInset * scale, top, capEnd, bottom}, leftEnd_);
    if (capStart > capEnd)
        platePart(canvas, ends_, endsTexture_, {capEnd, top, capStart, bottom}, leftEnd_ + middle);
    platePart(canvas, ends_, endsTexture_, {capStart, top, box.right + pillInset * scale, bottom}, leftEnd_ + rightEnd);

    const double size = box.height() * signSize * signs_.frameWidth / pillHeight;
    const Vec2 centre{box.left + box.height() * signRoom / 2, box.centre().y};
    platePart(canvas, signs_, signsTexture_, Rect::around(centre, {size, size}), sign_);
}

void plateReadouts(Play& play, const ReadoutTuning& tuning) {
    const Hud hud = play.hudTexts;
    if (tuning.indicatorJoinsTime)
        plate(play, tuning.time, {hud.textTime, hud.textInd1});
    else
        plate(play, tuning.time, {hud.textTime});
    plate(play, tuning.score, {hud.textScore});
    if (!tuning.indicatorJoinsTime)
        plate(play, tuning.indicator, {hud.textInd1});
    keepPromptClear(play);
}

} // namespace qdl
