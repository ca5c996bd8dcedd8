#pragma once

#include <string>
#include <string_view>

namespace qdl {

struct Mail;

/// Whether `link` may be handed to the desktop: http, https or mailto, without control characters.
bool isSafeLink(std::string_view link);
/// A mailto link cannot carry the attachments.
std::string mailtoLink(const Mail& mail);

} // namespace qdl
