#include "platform/network/http.hpp"

#include <fstream>

namespace qdl {
namespace {

struct Exchange {
    std::unique_ptr<HttpTransfer> transfer;
    std::string refusal; ///< Why there is no transfer.
    Ticket ticket;

    std::optional<HttpResponse> takeResponse() const {
        return transfer ? transfer->takeResponse() : HttpResponse{.failure = refusal};
    }
};

/// Downloads can be fetched again, so they are not worth the frames that syncing them would hold up.
bool saveUnsynced(const std::filesystem::path& file, const std::string& content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path part = file.string() + ".part";
    const bool isWritten = static_cast<bool>(std::ofstream(part, std::ios::binary) << content << std::flush);
    if (isWritten)
        std::filesystem::rename(part, file, error);
    if (isWritten && !error)
        return true;
    std::filesystem::remove(part, error);
    return false;
}

} // namespace

Ticket Http::request(Lifetime owner, HttpRequest request, OnResponse onResponse) {
    const auto exchange = std::make_shared<Exchange>();
    if (transport_ == nullptr)
        exchange->refusal = "no network";
    else if (request.link.empty())
        exchange->refusal = "no link"; // As for a host that is not set, or would be reached in the clear.
    else
        exchange->transfer = transport_->start(std::move(request));
    exchange->ticket = waiting_.add(std::move(owner), [exchange, onResponse = std::move(onResponse)] {
        if (const auto response = exchange->takeResponse()) {
            exchange->ticket.cancel();
            onResponse(*response);
        }
    });
    return exchange->ticket;
}

Ticket Http::download(Lifetime owner, std::string link, std::filesystem::path file, std::function<void(bool)> onDone) {
    return request(std::move(owner), {.link = std::move(link), .followsRedirects = true},
                   [file = std::move(file), onDone = std::move(onDone)](const HttpResponse& response) {
                       onDone(response.isSuccess() && saveUnsynced(file, response.body));
                   });
}

} // namespace qdl
