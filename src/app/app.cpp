/*
 * Builds the modules on the given platform, runs the start-up on them and lends out their context.
 */
#include "app/app.hpp"

#include "app/modules.hpp"
#include "app/start_up.hpp"

namespace qdl {

App::App(Platform& platform, AppOptions options) : modules_(std::make_unique<Modules>(platform, std::move(options))) {
    startUp(*modules_);
}

// Defined here because the header only declares Modules, and unique_ptr needs the full type to
// delete it.
App::~App() = default;

Context& App::context() {
    return modules_->context;
}

} // namespace qdl
