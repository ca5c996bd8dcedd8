/*
 * Sets two fixed columns around an opening and hands the pair back to its pool after use. The
 * caller takes a pair out of the pool before `activate`; `deactivate` returns it, so it must run
 * once per use.
 */
#include "monkey/flying/column_pair.hpp"

#include "framework/ui/images.hpp"
#include "monkey/flying/flying_pictures.hpp"

namespace qdl {
namespace {

constexpr Vec2 columnSize{64, 512};

} // namespace

ColumnPair::ColumnPair(const Context& context, const Handle<Group>& layer, World& world, int worldNumber,
                       double gapSize, Pool& pool)
    : upper_(genImageQDL(context, layer, fly::column.inFile(worldNumber))),
      lower_(genImageQDL(context, layer, fly::column.inFile(worldNumber))), gapSize_(gapSize), pool_(pool) {
    upper_->yScale = -1;
    upper_->name = "column.upper";
    lower_->name = "column.lower";
    const BodyOptions options{.kind = BodyKind::fixed, .shape = Box{columnSize}, .bounce = 0};
    upperBody_ = world.addBody(upper_, options);
    lowerBody_ = world.addBody(lower_, options);
    // Comes last: it needs both bodies, and it puts `this` in the pool, so the pair must keep its
    // address.
    deactivate();
}

void ColumnPair::activate(double x, double gapCentre) {
    // A gap of 110 puts each column's centre 55 + 256 = 311 points from the opening's centre.
    const double reach = gapSize_ / 2 + columnSize.y / 2;
    upper_->setPosition({x, gapCentre - reach});
    lower_->setPosition({x, gapCentre + reach});
    currPosY = gapCentre;
    setShown(true);
}

void ColumnPair::deactivate() {
    setShown(false);
    hasGivenPoint = false;
    pool_.putBack(this);
}

// Pictures and bodies switch together, so that a hidden column cannot be hit.
void ColumnPair::setShown(bool isShown) {
    upper_->isVisible = lower_->isVisible = isShown;
    upperBody_.setEnabled(isShown);
    lowerBody_.setEnabled(isShown);
}

} // namespace qdl
