#pragma once

#include "framework/ui/button.hpp"

namespace qdl {

struct PromotionRow;

/// The pictures that go with the creatives.
namespace creative {

inline constexpr SheetCell home{"_crd", 128, 128, 4, SheetSet::common};
inline constexpr SheetCell moreGames{"_crd", 256, 64, 11, SheetSet::common};
inline constexpr SheetCell icon{"_aIcon_1", 128, 128, 1, SheetSet::common};

} // namespace creative

/// How far an icon ad shown at `scale` keeps its centre from a screen edge, so that all of it stands 4 points clear.
constexpr double iconAdInset(double scale) {
    constexpr double clearance = 4;
    return creative::icon.width * scale / 2 + clearance;
}

/// Opens the store page of `row`'s app, and logs `tapEvent` unless that is empty.
void openPromotion(const Context& context, const PromotionRow& row, std::string_view tapEvent);

/// `picture` of `row`'s app as a button that does so. `tapEvent` must outlive it.
Handle<Button> genPromotionButton(const Context& context, const Handle<Group>& parent, const SheetCell& picture,
                                  const PromotionRow& row, std::string_view tapEvent, ButtonOptions options);

} // namespace qdl
