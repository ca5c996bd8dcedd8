#pragma once

#include "platform/base/listeners.hpp"
#include "platform/network/http_transport.hpp"

#include <filesystem>

namespace qdl {

/// Network requests. Each is answered once, on the event thread and in a later frame, unless its owner ends first.
class Http {
public:
    using OnResponse = std::function<void(const HttpResponse& response)>;

    /// Without a transport every request fails.
    explicit Http(HttpTransport* transport) : transport_(transport) {}

    /// Cancelling the ticket gives the request up.
    Ticket request(Lifetime owner, HttpRequest request, OnResponse onResponse);
    /// Follows redirects. A download that fails leaves an earlier `file` as it was.
    Ticket download(Lifetime owner, std::string link, std::filesystem::path file,
                    std::function<void(bool isSaved)> onDone);

    /// Hands out the answers that have come.
    void advance() { waiting_.dispatch(); }

private:
    HttpTransport* transport_;
    Listeners<> waiting_;
};

} // namespace qdl
