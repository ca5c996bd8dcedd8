#pragma once

#include "platform/base/console.hpp"

#include <iosfwd>

namespace qdl::drive {

class Driver;

enum class OnFailure { stop, goOn };

/// Carries out one command a line and answers each with "= " and a JSON object. Blank lines and those that begin
/// with "#" get no answer. The end of the input is `exit`. Returns false if a failure has stopped the run.
bool runCommands(Driver& driver, std::istream& input, const Console::Sink& answer, OnFailure onFailure);

} // namespace qdl::drive
