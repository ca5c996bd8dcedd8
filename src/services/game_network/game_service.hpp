#pragma once

#include <functional>
#include <string>

namespace qdl {

/// The device's game network. Requests do not wait: their answers come in a later frame.
class GameService {
public:
    using OnAnswer = std::function<void(bool isAccepted)>;

    /// Scores are whole, so a time is posted in hundredths of a second.
    static constexpr double pointsASecond = 100;

    virtual ~GameService() = default;

    /// Logs the player in.
    virtual void init(const std::string& service) = 0;
    /// An empty `timeScope` leaves the choice to the service.
    virtual void showLeaderboards(const std::string& timeScope) = 0;
    virtual void setHighScore(const std::string& category, int value, OnAnswer onAnswer) = 0;
    /// The service shows a banner when an achievement is completed.
    virtual void unlockAchievement(const std::string& identifier, int percentComplete, OnAnswer onAnswer) = 0;
};

} // namespace qdl
