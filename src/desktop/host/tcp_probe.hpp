#pragma once

#include "platform/time/millis.hpp"

#include <string>

namespace qdl {

/// Whether a new TCP connection can be made within `limit`, which includes the name look-up.
bool probeTcp(const std::string& hostName, int port, Millis limit);

} // namespace qdl
