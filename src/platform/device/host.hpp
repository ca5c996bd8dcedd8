#pragma once

#include "platform/device/date.hpp"
#include "platform/time/millis.hpp"

#include <cstdint>
#include <string>

namespace qdl {

struct DeviceInfo {
    std::string platformName = "Linux";
    std::string environment = "device";
    std::string model;
    std::string architecture;
    std::string platformVersion;
    std::string deviceId;
    std::string language = "en"; ///< "en", "ja", "zh-Hans", "fr", ...
    std::string localeId = "en_US";
};

/// The back end that reaches the machine and the world outside it.
class Host {
public:
    virtual ~Host() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual Date localDate() const = 0;
    /// Seconds since 1970.
    virtual std::int64_t unixTime() const = 0;

    /// Hands a link that has been checked to the desktop. Returns whether that worked.
    virtual bool launch(const std::string& link) = 0;
    virtual void setClipboard(const std::string& text) = 0;

    /// Whether even the local stand-ins are to act as if there were no network.
    virtual bool isOffline() const = 0;
    /// Whether the stand-in ad networks have a video to show.
    virtual bool hasVideo() const = 0;
    /// Tries a new TCP connection. `limit` includes the name look-up.
    virtual bool canConnect(const std::string& hostName, int port, Millis limit) = 0;
};

} // namespace qdl
