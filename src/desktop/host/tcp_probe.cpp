/*
 * Tests whether a host accepts a TCP connection, without sending any data over it. One deadline
 * covers both steps: the name look-up on a thread of its own, then non-blocking connections to the
 * addresses found, watched together by poll. A slow look-up thus leaves less time for connecting.
 */
#include "desktop/host/tcp_probe.hpp"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>
#include <vector>

namespace qdl {
namespace {

using Clock = std::chrono::steady_clock;
using Addresses = std::shared_ptr<addrinfo>;

/// The resolver cannot be given a time limit, so it runs on a thread that is left behind if it is late.
Addresses lookUp(const std::string& hostName, int port, Clock::time_point deadline) {
    // Holds copies, because the thread may outlive the caller and its strings.
    std::packaged_task<Addresses()> task([hostName, service = std::to_string(port)] {
        const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        const bool isFound = getaddrinfo(hostName.c_str(), service.c_str(), &hints, &found) == 0;
        // The pointer frees the list even when the answer comes too late for anyone to take it.
        return isFound ? Addresses(found, freeaddrinfo) : nullptr;
    });
    // Must be taken before the task moves into the thread. Unlike one from std::async, this future
    // does not wait in its destructor, so a late look-up holds nobody up.
    auto answer = task.get_future();
    std::thread(std::move(task)).detach();
    return answer.wait_until(deadline) == std::future_status::ready ? answer.get() : nullptr;
}

/// Connections to all addresses of a host at once, so that a dead one cannot use up the time.
class Attempts {
public:
    explicit Attempts(const addrinfo* address) {
        for (; address != nullptr; address = address->ai_next)
            start(*address);
    }
    ~Attempts() {
        for (const pollfd& attempt : attempts_)
            close(attempt.fd);
    }
    Attempts(const Attempts&) = delete;
    Attempts& operator=(const Attempts&) = delete;

    bool succeedBefore(Clock::time_point deadline) {
        while (!attempts_.empty() && Clock::now() < deadline) {
            // Rounded up, since 0.4 milliseconds cut to 0 would make the loop spin until the
            // deadline. If that passes just before this line, the count may be negative, which
            // poll would take as no limit; hence the floor of 0.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            poll(attempts_.data(), attempts_.size(), std::max(0, static_cast<int>(wait.count())));
            // The comparison is exact because a refused connection may report POLLOUT together
            // with POLLERR or POLLHUP.
            for (const pollfd& attempt : attempts_)
                if (attempt.revents == POLLOUT)
                    return true;
            dropFailed();
        }
        return false;
    }

private:
    void start(const addrinfo& address) {
        const int descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor < 0)
            return;
        // A non-blocking connect usually reports EINPROGRESS; the outcome shows later in poll.
        if (connect(descriptor, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS)
            attempts_.push_back({.fd = descriptor, .events = POLLOUT});
        else
            close(descriptor);
    }

    // Runs after the check for success, so whatever has reported by now has failed. Those still
    // pending have no events and stay.
    void dropFailed() {
        const auto hasFailed = [](const pollfd& attempt) { return attempt.revents != 0; };
        for (const pollfd& attempt : attempts_)
            if (hasFailed(attempt))
                close(attempt.fd);
        std::erase_if(attempts_, hasFailed);
    }

    std::vector<pollfd> attempts_;
};

} // namespace

bool probeTcp(const std::string& hostName, int port, Millis limit) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    // Both temporaries last to the end of the statement, so the addresses outlive their use and
    // the sockets are closed before returning. Without addresses the answer is false at once.
    return Attempts(lookUp(hostName, port, deadline).get()).succeedBefore(deadline);
}

} // namespace qdl
