#pragma once

#include "platform/device/host.hpp"

#include <optional>

namespace qdl {

/// The machine that the game runs on.
class DesktopHost : public Host {
public:
    /// `language` takes the place of the locale's.
    explicit DesktopHost(const std::optional<std::string>& language);

    const DeviceInfo& info() const override { return info_; }
    Date localDate() const override;
    std::int64_t unixTime() const override;

    bool launch(const std::string& link) override;
    void setClipboard(const std::string& text) override;

    bool isOffline() const override { return false; }
    bool hasVideo() const override { return true; }
    bool canConnect(const std::string& hostName, int port, Millis limit) override;

private:
    DeviceInfo info_;
};

} // namespace qdl
