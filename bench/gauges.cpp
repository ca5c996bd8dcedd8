/*
 * Reads clocks, the /proc files and lists of samples for the benchmarks. A reading that fails
 * throws an Error, so it cannot pass for a measured zero.
 */
#include "bench/gauges.hpp"

#include "platform/base/error.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace qdl::bench {

Millis Stopwatch::now() const {
    timespec time{};
    // The clock may be another process's processor time, which can no longer be read once that
    // process is gone.
    if (clock_gettime(clock_, &time) != 0)
        throw Error("the process that was being timed has ended");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double memoryOf(pid_t process, std::string_view field) {
    constexpr double kilobytesInMegabyte = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    // A line such as "VmRSS:   20480 kB" gives 20: `stod` skips the blanks after the colon and
    // stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(line.find(':') + 1)) / kilobytesInMegabyte;
    throw Error("the process whose memory was being measured has ended");
}

double loadAverage() {
    std::ifstream averages("/proc/loadavg");
    double lastMinute = 0;
    if (!(averages >> lastMinute))
        throw Error("cannot read the load average");
    return lastMinute;
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        throw Error("nothing was measured");
    std::ranges::sort(samples);
    // Nearest rank, with no interpolation: a share of 0.5 takes the third of five sorted samples,
    // and the second of four. The share must be above 0 and at most 1 to stay inside the list.
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

} // namespace qdl::bench
