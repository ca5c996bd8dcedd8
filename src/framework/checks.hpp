#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qdl {

struct Context;
struct Date;

/// By the calendar; the time of day does not count.
bool isLaterDay(const Date& date, const Date& other);

/// Whether a probe host answers; with none set, whether the local services are up. Blocks for up to 2 s a host.
bool checkConnection(const Context& context);

/// Whether the daily reward is due: after a fresh install, or on a later calendar day than the last claim.
bool checkLoginReward(const Context& context);
/// Records today as the day of the last claim, and saves the box.
void updateLoginDate(const Context& context);

/// Whether there is such a file in `folder`, or without one among the assets.
bool checkFile(const Context& context, const std::string& name,
               const std::optional<std::filesystem::path>& folder = {});

} // namespace qdl
