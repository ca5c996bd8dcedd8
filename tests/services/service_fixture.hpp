#pragma once

#include "drive/driver.hpp"
#include "fakes/fake_platform.hpp"
#include "framework/context.hpp"
#include "support/printers.hpp"

#include <gmock/gmock.h>

namespace qdl::test {

/// A running app whose context a test may change: other settings, or the switches of another app.
struct ServiceRig {
    explicit ServiceRig(drive::Simulation simulation = {}) : game({}, listening(std::move(simulation))) {
        game.wait(1s);
    }

    /// One argument of each call of the device with this name, since the last look.
    std::vector<std::string> calls(const std::string& name, const std::string& argument) {
        std::vector<std::string> values;
        for (const auto& call : game.state().device)
            if (call.call == name)
                values.push_back(call.arguments.at(argument));
        return values;
    }

    drive::Simulation listening(drive::Simulation simulation) {
        simulation.console = [this](std::string_view line) { lines.emplace_back(line); };
        simulation.http = simulation.http != nullptr ? simulation.http : &transport;
        return simulation;
    }

    FakeTransport transport;
    std::vector<std::string> lines;
    drive::Driver game;
    Context& app = game.context();
    Settings settings;
    BuildSwitches build = app.build;
    Context context{app.platform, build,        settings,   app.texts, app.GM,    app.globals,
                    app.saveBox,  app.saveFile, app.boards, app.log,   app.clock, app.framework};
};

} // namespace qdl::test
