/*
 * Plays sequences of sheet frames on top of Image. Progress is one fractional count of pictures,
 * step_: advance() adds to it, setFrame() overwrites it, and showStep() derives the frame number
 * and the picture from it.
 */
#include "platform/display/sprite.hpp"

#include <algorithm>
#include <numeric>

namespace qdl {

std::vector<int> frameRun(int start, int count) {
    std::vector<int> frames(std::max(count, 0));
    std::iota(frames.begin(), frames.end(), start);
    return frames;
}

Sprite::Sprite(Sheet sheet, std::vector<Sequence> sequences) : Image(std::move(sheet), 1) {
    std::erase_if(sequences, [](const Sequence& sequence) { return sequence.frames.empty(); });
    // If no sequence has frames, the default one with a single frame stays, so frameCount() is not
    // 0 where other methods divide by it.
    if (!sequences.empty())
        sequences_ = std::move(sequences);
    setFrame(1);
}

Sprite::Sprite(Sheet sheet, int frame) : Sprite(std::move(sheet), std::vector{Sequence{.frames = {frame}}}) {}

void Sprite::setSequence(std::string_view sequenceName) {
    if (const auto found = std::ranges::find(sequences_, sequenceName, &Sequence::name); found != sequences_.end())
        current_ = found - sequences_.begin();
    pause();
    setFrame(1);
}

bool Sprite::hasSequence(std::string_view sequenceName) const {
    return std::ranges::find(sequences_, sequenceName, &Sequence::name) != sequences_.end();
}

void Sprite::play() {
    if (isFinished())
        setFrame(1);
    isPlaying_ = true;
}

void Sprite::setFrame(int frame) {
    step_ = std::clamp(frame, 1, frameCount()) - 1;
    showStep();
}

void Sprite::advance() {
    if (!isPlaying_)
        return;
    const Millis timeOfPicture = current().time > 0ms ? current().time / frameCount() : frameTime;
    constexpr double rounding = 1e-9;
    // A picture that lasts four frames adds a quarter each time. The tiny extra keeps a sum of
    // fractions from ending just below a whole number, which would hold a picture one frame too
    // long.
    step_ += std::max(timeScale, 0.0) * (frameTime / timeOfPicture) + rounding;
    isPlaying_ = !isFinished();
    showStep();
}

bool Sprite::isFinished() const {
    return current().loopCount > 0 && step_ >= current().loopCount * frameCount();
}

void Sprite::showStep() {
    // With 3 pictures and 2 loops, a step of 4.2 shows picture 2, while 6 and above hold picture 3
    // instead of wrapping to the first.
    frame_ = isFinished() ? frameCount() : 1 + static_cast<int>(static_cast<long>(step_) % frameCount());
    showFrame(current().frames[frame_ - 1]);
}

} // namespace qdl
