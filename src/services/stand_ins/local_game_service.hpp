#pragma once

#include "platform/display/group.hpp"
#include "platform/storage/json_file.hpp"
#include "services/game_network/game_service.hpp"

#include <optional>

namespace qdl {

struct Context;

/// Stands in for the game network. It keeps the best of what is posted in "gameNetwork.json", and its view lists
/// that. Offline, it refuses every post.
class LocalGameService : public GameService {
public:
    explicit LocalGameService(const Context& context);

    void init(const std::string& service) override;
    void showLeaderboards(const std::string& timeScope) override;
    void setHighScore(const std::string& category, int value, OnAnswer onAnswer) override;
    void unlockAchievement(const std::string& identifier, int percentComplete, OnAnswer onAnswer) override;

private:
    /// Answers in the next frame, and says at once whether the post is to be kept.
    bool accept(OnAnswer onAnswer);
    std::optional<int> stored(const char* section, const std::string& id) const;
    void store(const char* section, const std::string& id, int value);

    const Context& context_;
    JsonFile file_;
    Handle<Group> view_;
    Owner owner_;
};

} // namespace qdl
