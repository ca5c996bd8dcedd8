#pragma once

#include "platform/time/millis.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qdl {

struct HttpRequest {
    std::string link; ///< http or https
    std::string method = "GET";
    std::map<std::string, std::string> headers; ///< Content-Length is added.
    std::string body;
    bool followsRedirects = false;
    Millis timeLimit = 30s;          ///< For the whole exchange.
    std::size_t sizeLimit = 4 << 20; ///< Bytes of the answer's body.
};

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer came.
    std::string body;
    std::string redirect; ///< The full link to which a redirect that was not followed leads.
    std::string failure;  ///< Why no whole answer came. It never quotes the request.

    bool isSuccess() const { return status / 100 == 2; }
};

/// One exchange that is under way. Dropping it gives the exchange up.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Nothing until the exchange is over. Never waits.
    virtual std::optional<HttpResponse> takeResponse() = 0;
};

/// The back end that speaks HTTP, off the event thread.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual std::unique_ptr<HttpTransfer> start(HttpRequest request) = 0;
};

} // namespace qdl
