#pragma once

#include "platform/time/millis.hpp"

#include <sys/types.h>

#include <string>
#include <vector>

namespace qdl::bench {

using Command = std::vector<std::string>;

/// How long each stretch of a start took, up to the first picture.
struct StartPhases {
    Millis toMain;     ///< From exec: loading and setting up the libraries.
    Millis toDriver;   ///< From `main` until the OpenGL driver begins to load: the program's own work, and SDL's.
    Millis renderer;   ///< Until the renderer has been made: mostly the driver's load.
    Millis drawing;    ///< Until the first present: textures made and uploaded, the first picture drawn.
    Millis presenting; ///< The first present, in which the driver compiles what the picture needs.

    Millis total() const { return toMain + toDriver + renderer + drawing + presenting; }
};

/// A running program whose window has shown its first picture. It is killed with this object.
class ShownProgram {
public:
    /// Throws an Error if the program ends without a picture.
    explicit ShownProgram(Command command);
    ~ShownProgram();
    ShownProgram(const ShownProgram&) = delete;
    ShownProgram& operator=(const ShownProgram&) = delete;

    Millis startTime() const { return phases_.total(); }
    const StartPhases& phases() const { return phases_; }
    /// In megabytes.
    double peakMemory() const;
    /// Waits for `time`, and returns the share of one core that all the program's threads have used in it.
    double loadDuring(Millis time) const;

private:
    void stop() const;

    pid_t process_ = 0;
    StartPhases phases_{};
};

} // namespace qdl::bench
