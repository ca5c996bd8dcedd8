#pragma once

#include <stdexcept>

namespace qdl {

/// Bad input from outside the program. The message is one line that names the file or option and the reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qdl
