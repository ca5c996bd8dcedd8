#pragma once

#include "core/settings.hpp"

#include <memory>
#include <string>
#include <vector>

namespace qdl {

class Platform;
struct Context;

struct AppOptions {
    std::string app = "Ydov";       ///< `APP_MODE`
    int edition = 0;                ///< `APP_PLUS`
    std::vector<std::string> debug; ///< debug switches, without "DEBUG_"
    Settings settings;
};

/// One running app. It keeps its saves in the platform's data folder, and holds that folder's lock.
class App {
public:
    /// Runs the start-up sequence; the first scene appears with the platform's next frame. Whoever drives the
    /// platform then sends `applicationStart`. Throws an Error on bad options or a data folder that is in use.
    App(Platform& platform, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Context& context();

private:
    std::unique_ptr<struct Modules> modules_;
};

} // namespace qdl
