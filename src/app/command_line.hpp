#pragma once

#include "app/launch_options.hpp"
#include "app/manual_page.hpp"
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
    std::vector<ManualFile> files;  ///< What its manual page says it reads and writes.
    std::span<const KeyUse> keys;   ///< Listed after the options, and on its manual page.
    std::function<int(const LaunchOptions&)> run;
};

/// Answers --help, --version, --list and --manual-page (which prints the manual page, from the same table as --help),
/// or runs the program. Returns the exit status: after one line on standard
/// error it is 2 for bad input and 1 for any other failure.
int runProgram(const Program& program, std::span<char*> arguments);

} // namespace qdl
