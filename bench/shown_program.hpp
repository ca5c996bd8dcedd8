#pragma once

#include "platform/time/millis.hpp"

#include <sys/types.h>

#include <string>
#include <vector>

namespace qdl::bench {

using Command = std::vector<std::string>;

/// A running program whose window has shown its first picture. It is killed with this object.
class ShownProgram {
public:
    /// Throws an Error if the program ends without a picture.
    explicit ShownProgram(Command command);
    ~ShownProgram();
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    Millis startTime() const { return startTime_; }
    /// In megabytes.
    double peakMemory() const;
    /// Waits for `time`, and returns the share of one core that all the program's threads have used in it.
    double loadDuring(Millis time) const;

private:
    void stop() const;

    pid_t process_ = 0;
    Millis startTime_{};
};

} // namespace qdl::bench
