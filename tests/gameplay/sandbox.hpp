#pragma once

#include "gameplay/actors/factory.hpp"
#include "services/services.hpp"
#include "support/start_game.hpp"

#include <string>
#include <vector>

namespace qdl {

/// A running game on the snake's first map, with a mode that has no rules and only notes what the engine tells it.
class Sandbox {
public:
    explicit Sandbox(const ModeTuning& tuning = {});

    struct Witness : Mode {
        using Mode::Mode;
        bool isFlying(const Actor& /*actor*/) const override { return flies; }
        void onGrass(Actor& /*actor*/) override { calls.emplace_back("grass"); }
        void onPlayerGraze() override { calls.emplace_back("graze"); }
        void onPlayerOffGrass() override { calls.emplace_back("offGrass"); }
        void onPlayerStep(Direction /*direction*/) override { calls.emplace_back("step"); }

        bool flies = false;
        std::vector<std::string> calls;
    };

    Actor& make(ObjectKind kind, Cell cell, const ObjectSpec& spec = {});
    /// Puts down the first tile that has the property.
    void lay(Cell cell, int layer, std::string_view property, std::optional<std::string_view> value = {});

private:
    Play& start();

    ModeRow row_;
    PlayProfile profile_;

public:
    drive::Driver driver;
    Services services{driver.context()};
    Play& play = start();
    TileMap& map = play.tileEngine;
    const Layers& layers = play.layers;
    Witness& mode = dynamic_cast<Witness&>(play.mode());
};

} // namespace qdl
