#include "desktop/host/desktop_host.hpp"

#include "desktop/host/calendar.hpp"
#include "desktop/host/locale.hpp"
#include "desktop/host/tcp_probe.hpp"

#include <SDL.h>
#include <sys/utsname.h>

namespace qdl {

DesktopHost::DesktopHost(const std::optional<std::string>& language) {
    utsname system{};
    uname(&system);
    info_.model = "Desktop";
    info_.architecture = system.machine;
    info_.platformVersion = system.release;
    info_.localeId = systemLocale();
    info_.language = languageOf(language.value_or(info_.localeId));
}

Date DesktopHost::localDate() const {
    return localDateAt(unixTime());
}

std::int64_t DesktopHost::unixTime() const {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

bool DesktopHost::launch(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

void DesktopHost::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool DesktopHost::canConnect(const std::string& hostName, int port, Millis limit) {
    return probeTcp(hostName, port, limit);
}

} // namespace qdl
