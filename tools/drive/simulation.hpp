#pragma once

#include "platform/base/console.hpp"
#include "platform/device/host.hpp"
#include "platform/network/http_transport.hpp"

namespace qdl::drive {

/// The world that a driven app finds itself in.
struct Simulation {
    std::uint64_t seed = 1;
    Date date{2026, 3, 1, 10};
    std::string platformName = "Linux";
    bool isOffline = false;
    bool hasVideo = true;
    Console::Sink console;         ///< Also gets the console lines.
    HttpTransport* http = nullptr; ///< For tests that have a peer to talk to.
    /// Whether the input is kept for `Driver::script`. A long benchmark that never asks would only grow with it.
    bool keepsScript = true;
};

/// A machine whose clock moves only when it is told to, and from which nothing gets out.
class SimulatedHost : public Host {
public:
    SimulatedHost(const Simulation& simulation, std::string_view language);

    void passFrame() { ++frames_; }
    void setDate(const Date& date);
    const std::string& clipboard() const { return clipboard_; }

    const DeviceInfo& info() const override { return info_; }
    Date localDate() const override;
    std::int64_t unixTime() const override { return startTime_ + frames_ / framesPerSecond; }
    bool launch(const std::string& /*link*/) override { return true; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }
    bool isOffline() const override { return isOffline_; }
    bool hasVideo() const override { return hasVideo_; }
    bool canConnect(const std::string& /*hostName*/, int /*port*/, Millis /*limit*/) override { return !isOffline_; }

private:
    DeviceInfo info_;
    bool isOffline_;
    bool hasVideo_;
    std::int64_t startTime_ = 0;
    std::int64_t frames_ = 0;
    std::string clipboard_;
};

/// Reads "2026-03-01T10:00:00". Throws an Error.
Date parseDate(const std::string& text);

} // namespace qdl::drive
