#pragma once

#include "platform/display/image.hpp"
#include "platform/time/millis.hpp"

#include <string_view>
#include <vector>

namespace qdl {

struct Sequence {
    std::string name;
    std::vector<int> frames; ///< Frames of the sheet.
    Millis time = 0ms;       ///< For one pass; 0 shows each picture for one frame.
    int loopCount = 0;       ///< 0 is endless.
};

/// The frames `start`, `start` + 1, and so on.
std::vector<int> frameRun(int start, int count);

/// An image that plays sequences. It starts paused on the first frame of its first one.
class Sprite : public Image {
public:
    Sprite() = default;
    Sprite(Sheet sheet, std::vector<Sequence> sequences);
    /// A still picture.
    Sprite(Sheet sheet, int frame);

    double timeScale = 1;

    /// Rewinds and stops. An unknown name keeps the current sequence.
    void setSequence(std::string_view sequenceName);
    bool hasSequence(std::string_view sequenceName) const;
    const std::string& sequence() const { return current().name; }
    const std::vector<Sequence>& sequences() const { return sequences_; }

    /// Goes on from the current frame; a finished sequence starts again.
    void play();
    void pause() { isPlaying_ = false; }
    bool isPlaying() const { return isPlaying_; }

    /// Frames count from 1 within the sequence.
    int frame() const { return frame_; }
    void setFrame(int frame);
    int frameCount() const { return static_cast<int>(current().frames.size()); }

    void advance() override;

private:
    const Sequence& current() const { return sequences_[current_]; }
    bool isFinished() const;
    void showStep();

    std::vector<Sequence> sequences_{Sequence{.frames = {1}}};
    std::size_t current_ = 0;
    double step_ = 0; ///< Pictures shown since the start of the sequence, loops included.
    int frame_ = 1;
    bool isPlaying_ = false;
};

} // namespace qdl
