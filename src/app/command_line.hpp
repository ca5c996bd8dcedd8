#pragma once

#include "app/launch_options.hpp"
#include "desktop/window/key_uses.hpp"

#include <functional>
#include <span>

namespace qdl {

struct Option {
    std::string name;  ///< "--seed"; without dashes, an argument that stands alone.
    std::string value; ///< What the help calls its value; empty for a flag.
    std::string help;
    std::function<void(const std::string& value)> take; ///< Throws an Error on a bad value.
};

struct Program {
    std::string name;
    std::string purpose;
    std::vector<Option> ownOptions; ///< Beside those of `LaunchOptions`.
    std::span<const KeyUse> keys;   ///< Listed after the options.
    std::function<int(const LaunchOptions&)> run;
};

/// Answers --help, --version and --list, or runs the program. Returns the exit status: after one line on standard
/// error it is 2 for bad input and 1 for any other failure.
int runProgram(const Program& program, std::span<char*> arguments);

} // namespace qdl
