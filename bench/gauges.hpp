#pragma once

#include "platform/time/millis.hpp"

#include <ctime>
#include <string_view>
#include <vector>

namespace qdl::bench {

/// Counts from its making, on the wall clock or on one of processor time.
class Stopwatch {
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : clock_(clock), start_(now()) {}

    Millis elapsed() const { return now() - start_; }

private:
    Millis now() const;

    clockid_t clock_;
    Millis start_;
};

/// In megabytes. `field` is "VmRSS" for what the process holds now, "VmHWM" for its peak.
double memoryOf(pid_t process, std::string_view field);

/// The number of processes that have been running or waiting to run, on average over the last minute.
double loadAverage();

/// The sample that `share` of all do not exceed. Throws an Error if there are none.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

} // namespace qdl::bench
