#pragma once

#include "desktop/sound/silent_mixer.hpp"

#include <memory>

namespace qdl {

/// The mixer that plays through the sound card. The sound libraries and the card are opened by `open`, which the
/// program calls once its first picture is shown, so that the start waits for neither. What is played before then
/// begins at the opening, unless it would be over by then. Where there is no sound card, `open` writes a console line
/// and all stays silent. A process can have one at a time.
class Speakers : public SilentMixer {
public:
    explicit Speakers(const Console& console);
    ~Speakers() override;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    void open();

    std::optional<Millis> play(int channel, const std::filesystem::path& file, bool isEndless) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    void setPaused(bool isPaused) override;

private:
    class Card;

    /// What a channel was asked to play before the opening.
    struct Waiting {
        std::filesystem::path file;
        bool isEndless = false;
        Millis end{}; ///< On the steady clock.
    };

    void start(int channel, const std::filesystem::path& file, bool isEndless) override;
    void startWaiting();

    const Console& console_;
    bool isOpened_ = false;
    std::unique_ptr<Card> card_; ///< Nothing before the opening or without a sound card.
    std::map<int, Waiting> waiting_;
    std::map<int, double> volumes_;
    bool isPaused_ = false;
};

} // namespace qdl
