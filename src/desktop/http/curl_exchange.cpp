/*
 * Carries one HTTP request through a libcurl handle. The constructor sets every option, onBody
 * gathers the answer while the transfer runs, and finish turns its result into a response. libcurl
 * copies neither the body of the request nor the list of headers, so both are kept as members
 * until the transfer is over.
 */
#include "desktop/http/curl_exchange.hpp"

#include "platform/network/web_link.hpp"

namespace qdl {
namespace {

constexpr long mostRedirects = 5;

} // namespace

CurlExchange::CurlExchange(const Libcurl& curl, HttpRequest request) : curl_(curl), request_(std::move(request)) {
    setLimits();
    setMessage();
    curl_.easySetopt(handle_, CURLOPT_WRITEFUNCTION, onBody);
    // The exchange must not move while the transfer runs, as onBody gets this address back.
    curl_.easySetopt(handle_, CURLOPT_WRITEDATA, this);
    curl_.easySetopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_.easySetopt(handle_, CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name look-up that hangs.
}

CurlExchange::~CurlExchange() {
    // The handle goes first, since it refers to the headers.
    curl_.easyCleanup(handle_);
    curl_.slistFreeAll(headers_);
}

void CurlExchange::setLimits() {
    const WebLink link(request_.link);
    // The limit holds for redirects too, so a request begun over https cannot be led on to plain
    // http.
    curl_.easySetopt(handle_, CURLOPT_PROTOCOLS_STR, link.scheme == "https" ? "https" : "http,https");
    if (link.isLoopback()) // Such a request may hold secrets in the clear, which a proxy would take off the machine.
        curl_.easySetopt(handle_, CURLOPT_PROXY, "");
    curl_.easySetopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_.easySetopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_.easySetopt(handle_, CURLOPT_FOLLOWLOCATION, request_.followsRedirects ? 1L : 0L);
    curl_.easySetopt(handle_, CURLOPT_MAXREDIRS, mostRedirects);
    curl_.easySetopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeLimit.count()));
}

void CurlExchange::setMessage() {
    curl_.easySetopt(handle_, CURLOPT_URL, request_.link.c_str());
    if (request_.method != "GET") {
        // With the size given, the body may contain zero bytes.
        curl_.easySetopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_.easySetopt(handle_, CURLOPT_POSTFIELDS, request_.body.data());
        // Setting the fields has made this a POST; the name replaces that verb, for PUT say.
        curl_.easySetopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    for (const auto& [name, value] : request_.headers)
        headers_ = curl_.slistAppend(headers_, (name + ": " + value).c_str());
    curl_.easySetopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

std::size_t CurlExchange::onBody(char* data, std::size_t /*itemSize*/, std::size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    // Returning less than count makes libcurl stop with CURLE_WRITE_ERROR, which finish reports as
    // too large. With a limit of 100 and 90 held, 10 more bytes are taken and 11 end the transfer.
    if (self.body_.size() + count > self.request_.sizeLimit)
        return 0;
    self.body_.append(data, count);
    return count;
}

HttpResponse CurlExchange::finish(CURLcode result) {
    if (result != CURLE_OK)
        return {.failure = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_.easyStrerror(result)};
    long status = 0;
    const char* redirect = nullptr;
    curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // Stays null unless the answer is a redirect that has not been followed.
    curl_.easyGetinfo(handle_, CURLINFO_REDIRECT_URL, &redirect);
    // Moves the body out, so finish is to be called once.
    return {static_cast<int>(status), std::move(body_), redirect != nullptr ? redirect : ""};
}

} // namespace qdl
