#include "framework/ui/title_ribbon.hpp"

#include "framework/ui/images.hpp"
#include "framework/ui/theme.hpp"

#include <algorithm>

namespace qdl {
namespace {

constexpr double bandWidth = 200;  ///< Points of the ribbon's front band, between its tails.
constexpr double tailsWidth = 36;  ///< Points that the two tails add.
constexpr double wordsMargin = 34; ///< Points of band left free on the two sides of the words together.
constexpr double wordsDrop = -2;   ///< The band arches, and the words sit a little above its middle.
constexpr TextStyle wordsStyle{.size = 24, .color = Color::white(), .emboss = theme::ink};

} // namespace

Handle<Group> genRibbonTitle(const Context& context, const Handle<Group>& parent, std::string title,
                             RibbonOptions options) {
    const auto banner = parent->makeAt<Group>(options.at);
    banner->setScale(options.scale);
    const double widestWords = options.widest / options.scale - tailsWidth - wordsMargin;
    const auto ribbon = genImageQDL(context, banner, theme::titleRibbon);
    TextStyle style = wordsStyle;
    style.width = widestWords;
    style.shrinksToFit = true;
    const auto words = banner->makeAt<Text>({0, wordsDrop}, std::move(title), style);
    const double wordsWidth = std::min(words->inkBounds().width(), widestWords);
    ribbon->xScale = std::max(1.0, (wordsWidth + wordsMargin) / bandWidth);
    return banner;
}

} // namespace qdl
