#pragma once

#include "gameplay/tuning.hpp"
#include "platform/display/sheet.hpp"
#include "platform/display/text.hpp"

#include <vector>

namespace qdl {

class Play;

/// A plate under read-outs that lie side by side, with the sign of what they count at its left end. It fits itself
/// to their figures whenever it is drawn, so that a growing number stays on it, and shows while the first one does.
class ReadoutPlate : public Node {
public:
    /// `ends` is cut in quarters of the plate and `signs` in cells of a sign, each shown on its own frame.
    ReadoutPlate(Sheet ends, int leftEnd, Sheet signs, int sign, std::vector<Handle<Text>> texts, double rightmost);

    /// Where the plate lies, its sign included, in its parent's coordinates; empty while it is not shown.
    Rect plateBox() const;
    Rect localBounds() const override { return plateBox(); }
    void draw(Canvas& canvas) const override;

private:
    void onAdded() override;
    /// The figures of the texts that are shown.
    std::optional<Rect> figures() const;

    Sheet ends_;
    int leftEnd_;
    Sheet signs_;
    int sign_;
    std::vector<Handle<Text>> texts_;
    double rightmost_; ///< The plate's right end stops here, short of the screen's edge.
    TextureId endsTexture_ = TextureId::none;
    TextureId signsTexture_ = TextureId::none;
};

/// Puts plates under the clock, the score and the indicator, where the mode gives them a sign. Run after the mode's
/// set-up, which places them.
void plateReadouts(Play& play, const ReadoutTuning& tuning);

} // namespace qdl
