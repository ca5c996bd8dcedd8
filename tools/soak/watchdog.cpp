/*
 * Ends the process with a message once 30 seconds of its user-mode processor time pass without a
 * new call.
 */
#include "soak/watchdog.hpp"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace qdl::soak {
namespace {

constexpr itimerval patience{.it_value = {.tv_sec = 30}};

// A signal handler may call only async-signal-safe functions, such as write and abort, which rules
// out formatted output.
void bark(int /*signal*/) {
    constexpr std::string_view complaint = "the game hangs in an endless loop\n";
    std::ignore = ::write(STDERR_FILENO, complaint.data(), complaint.size());
    std::abort();
}

} // namespace

void feedWatchdog() {
    std::signal(SIGVTALRM, bark);
    ::setitimer(ITIMER_VIRTUAL, &patience, nullptr);
}

} // namespace qdl::soak
