#pragma once

#include "desktop/http/libcurl.hpp"
#include "platform/network/http_transport.hpp"

namespace qdl {

/// One request, set up for libcurl, and what has come of its answer.
class CurlExchange {
public:
    CurlExchange(const Libcurl& curl, HttpRequest request);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    CURL* handle() const { return handle_; }
    HttpResponse finish(CURLcode result);

private:
    static std::size_t onBody(char* data, std::size_t itemSize, std::size_t count, void* exchange);
    void setLimits();
    void setMessage();

    const Libcurl& curl_;
    HttpRequest request_;
    CURL* handle_ = curl_.easyInit();
    curl_slist* headers_ = nullptr;
    std::string body_;
};

} // namespace qdl
