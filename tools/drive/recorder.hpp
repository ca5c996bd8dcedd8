#pragma once

#include <string>
#include <string_view>

namespace qdl::drive {

/// Writes down the input that a driver is given, as commands of the scripted player with the frames between them.
class Recorder {
public:
    /// `options` are those of `quendral-drive` that start the same run.
    explicit Recorder(std::string options) : options_(std::move(options)) {}

    /// A command that was carried out from frame `start` to frame `end`.
    void add(long start, std::string_view command, long end);
    /// The script up to `frame`.
    std::string text(long frame) const;

private:
    std::string options_;
    std::string commands_;
    long end_ = 0; ///< Of the last command.
};

} // namespace qdl::drive
