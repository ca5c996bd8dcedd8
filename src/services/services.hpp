#pragma once

#include "services/ads/ad_broker.hpp"
#include "services/game_network/game_network.hpp"
#include "services/share/share_panel.hpp"

#include <memory>

namespace qdl {

/// The services that the scenes of every app call, on the stand-ins of the desktop. They live for the whole run.
class Services {
    // First, since the services below are built from it.
    struct StandIns;
    std::unique_ptr<StandIns> standIns_;

public:
    /// Plugs them into the scene framework.
    explicit Services(const Context& context);
    ~Services();

    AdBroker ads;        ///< `lib_ads`
    GameNetwork network; ///< `lib_networks`
    SharePanel share;    ///< `lib_share`
};

} // namespace qdl
