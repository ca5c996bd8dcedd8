#pragma once

#include "platform/network/http_transport.hpp"

namespace qdl {

/// HTTP through libcurl, on one thread of its own that starts with the first request. Certificates are verified.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    /// Gives up all that is under way.
    ~CurlTransport() override;

    std::unique_ptr<HttpTransfer> start(HttpRequest request) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

} // namespace qdl
