/*
 * Sends HTTP requests on one worker thread, which drives them all through a libcurl multi handle.
 * `start` passes each request over in a mutex-guarded list and wakes the thread; the answer comes
 * back through a promise and its future, which the caller polls. Destroying the transfer ends the
 * `Owner` that the job watches, and the thread then drops the exchange. A failure to load libcurl
 * also comes back as an answer, not as an exception.
 */
#include "desktop/http/curl_transport.hpp"

#include "desktop/http/curl_exchange.hpp"
#include "platform/base/error.hpp"
#include "platform/base/owner.hpp"

#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace qdl {
namespace {

constexpr Millis longestSleep = 250ms; ///< How soon the thread notices that an exchange has been given up.

/// The event thread's end of an exchange.
struct Transfer : HttpTransfer {
    std::future<HttpResponse> response;
    Owner interest;

    // Does not block. `get` uses the future up, so this must not be called again once it has
    // returned an answer.
    std::optional<HttpResponse> takeResponse() override {
        if (response.wait_for(0s) != std::future_status::ready)
            return std::nullopt;
        return response.get();
    }
};

/// The other end.
struct Job {
    std::unique_ptr<CurlExchange> exchange;
    std::promise<HttpResponse> response;
    Lifetime interest;
};

} // namespace

class CurlTransport::Worker {
public:
    // The stop comes before the wakeup, so that the loop sees it on waking. The join comes before
    // the cleanup, because the thread uses the multi handle to its end.
    ~Worker() {
        thread_.request_stop();
        curl_.multiWakeup(multi_);
        thread_.join();
        curl_.multiCleanup(multi_);
    }

    void add(HttpRequest request, Transfer& transfer) {
        Job job{std::make_unique<CurlExchange>(curl_, std::move(request)), {}, transfer.interest};
        transfer.response = job.response.get_future();
        const std::scoped_lock lock(mutex_);
        arrived_.push_back(std::move(job));
        // A wakeup sent before the poll begins still ends that poll, so a new request does not
        // wait out the 250 ms.
        curl_.multiWakeup(multi_);
    }

private:
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            startArrived();
            int unfinished = 0;
            curl_.multiPerform(multi_, &unfinished);
            answerFinished();
            dropWhere([](const Job& job) { return !job.interest.isAlive(); });
            curl_.multiPoll(multi_, nullptr, 0, static_cast<int>(longestSleep.count()), nullptr);
        }
        dropWhere([](const Job&) { return true; });
    }

    void startArrived() {
        const std::scoped_lock lock(mutex_);
        for (Job& job : std::exchange(arrived_, {})) {
            CURL* handle = job.exchange->handle();
            if (curl_.multiAddHandle(multi_, handle) == CURLM_OK)
                running_.emplace(handle, std::move(job));
            else
                job.response.set_value(job.exchange->finish(CURLE_FAILED_INIT));
        }
    }

    void answerFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_.multiInfoRead(multi_, &queued)) {
            Job& job = running_.at(message->easy_handle);
            job.response.set_value(job.exchange->finish(message->data.result));
            job.interest = {}; // So that the next `dropWhere` removes it.
        }
    }

    // Collects first, because erasing within the loop would spoil its iterator. A handle leaves
    // libcurl before `erase` destroys the exchange behind it.
    void dropWhere(bool (*isOver)(const Job&)) {
        std::vector<CURL*> over;
        for (const auto& [handle, job] : running_)
            if (isOver(job))
                over.push_back(handle);
        for (CURL* handle : over) {
            curl_.multiRemoveHandle(multi_, handle);
            running_.erase(handle);
        }
    }

    Libcurl curl_;
    CURLM* multi_ = curl_.multiInit();
    std::mutex mutex_;
    std::vector<Job> arrived_;     ///< Guarded by the mutex.
    std::map<CURL*, Job> running_; ///< The thread's own.
    // Declared last: the thread starts at once and uses the members above.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlTransport::CurlTransport() = default;
CurlTransport::~CurlTransport() = default;

std::unique_ptr<HttpTransfer> CurlTransport::start(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    try {
        if (!worker_)
            worker_ = std::make_unique<Worker>();
        worker_->add(std::move(request), *transfer);
    } catch (const Error& error) {
        // If making the worker has thrown, `worker_` is still empty, so the next request tries
        // again.
        std::promise<HttpResponse> refusal;
        refusal.set_value({.failure = error.what()});
        transfer->response = refusal.get_future();
    }
    return transfer;
}

} // namespace qdl
