/*
 * Answers for the machine through the operating system and SDL. The description of the device is
 * gathered once, at construction; the time, links, the clipboard and connections are dealt with at
 * each call.
 */
#include "desktop/host/desktop_host.hpp"

#include "desktop/host/calendar.hpp"
#include "desktop/host/locale.hpp"
#include "desktop/host/tcp_probe.hpp"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace qdl {
namespace {

// Tries each folder of PATH in turn, or /usr/bin if it is unset. A file without permission to
// execute does not count.
bool isOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace

DesktopHost::DesktopHost(const std::optional<std::string>& language) {
    utsname system{};
    uname(&system);
    info_.model = "Desktop";
    info_.architecture = system.machine;
    info_.platformVersion = system.release;
    info_.localeId = systemLocale();
    // Needs localeId to be set already, as the fallback. A given language changes this field
    // alone; localeId still tells the system's setting.
    info_.language = languageOf(language.value_or(info_.localeId));
}

Date DesktopHost::localDate() const {
    return localDateAt(unixTime());
}

std::int64_t DesktopHost::unixTime() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

bool DesktopHost::launch(const std::string& link) {
    // SDL reports success even where the program that it hands the link to is not installed.
    return isOnPath("xdg-open") && SDL_OpenURL(link.c_str()) == 0;
}

void DesktopHost::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool DesktopHost::canConnect(const std::string& hostName, int port, Millis limit) {
    return probeTcp(hostName, port, limit);
}

} // namespace qdl
