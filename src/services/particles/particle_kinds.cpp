/*
 * Maps each particle kind to a type name, a run of cells on a sheet and a motion preset, and
 * registers the result with the particle system. recipeOf makes the choice without side effects;
 * genYRBliaParticle builds the sheet's file name, converts the cell's position to a frame number
 * and creates the type. A recipe without a preset creates nothing.
 */
#include "services/particles/particle_kinds.hpp"

#include "platform/display/sprite.hpp"
#include "platform/particles/particle_system.hpp"
#include "services/particles/particle_presets.hpp"

#include <fmt/format.h>

namespace qdl {
namespace {

using namespace presets;

/// Square cells side by side on a game-play sheet. Columns and rows count from 1.
struct Cells {
    // The middle of the file name: "_eff1" after sheepParticleSheets gives
    // "_imgYRBlia/YRBliashGP_eff1.png".
    std::string sheet;
    int size = 0;
    int column = 1;
    int row = 1;
    int count = 1;
};

struct Recipe {
    std::string name;
    Cells cells;
    const ParticleParameters* preset = nullptr;
};

Cells effectBits(int column, int row) {
    return {"_eff1", 21, column, row, 4};
}

// Column and row count in cells of 42, twice those of effectBits: column 5, row 10 covers the
// small columns 9 and 10 and rows 19 and 20.
Cells effectPicture(int column, int row, int count = 1) {
    return {"_eff1", 42, column, row, count};
}

Cells arcadeBits(int row) {
    return {"_acd_itm1", 21, 21, row, 4};
}

/// Four pairs to a row.
Cells boardSplinters(int variant) {
    // Variants 1 to 4 start at columns 17, 19, 21 and 23 of row 11, and 5 to 8 repeat these in row
    // 12. Variant 6 thus takes columns 19 and 20 of row 12.
    return {"_acd_itm1", 21, 17 + (variant - 1) % 4 * 2, 11 + (variant - 1) / 4, 2};
}

const ParticleParameters* melonPreset(int variant) {
    switch (variant) {
    case 1: return &genDebris;
    case 2: return &genSplat;
    default: return nullptr;
    }
}

Recipe recipeOf(ParticleKind kind, const ParticleChoice& choice) {
    using enum ParticleKind;
    // Without a variant the cells are those of variant 1, but the name gets no number: "wool" and
    // "wool1" look the same and are separate types.
    const int variant = choice.variant.value_or(1);
    const std::string number = choice.variant ? std::to_string(variant) : "";
    switch (kind) {
    case party: return {"party", effectBits(21, 23), &genParty};
    case clash: return {"clash", arcadeBits(10), &genClash};
    case air_pushout: return {"air_pushout", arcadeBits(9), &genPushOut};
    case shine_blue: return {"shine_blue", arcadeBits(4), &genUpward};
    case shine_yellow: return {"shine_yellow", arcadeBits(3), &genUpward};
    case debris_board: return {"debris_board" + number, boardSplinters(variant), &genDebrisGrav};
    case confetti: return {"confetti" + number, arcadeBits(6 + variant), &genGrass};
    case grass: return {"grass" + number, {fmt::format("_itm{}", choice.itemTheme), 21, 17, variant, 4}, &genGrass};
    case melon: return {"melon" + number, effectBits(17, 18 + variant), melonPreset(variant)};
    case slash: return {"slash", effectPicture(5, 10, 2), &genPopOut};
    case wool: return {"wool" + number, effectBits(21, variant), &genWool};
    case bellwave: return {"bellwave", effectPicture(11, 10), &genRadical};
    case explosion: return {"explosion", effectPicture(12, 11), &genExplosion};
    case impact: return {"impact" + number, effectPicture(11, 11), &genImpact};
    case aim: return {"aim" + number, {"_eff1", 84, 5, 6}, &genAim};
    case fail: return {"fail" + number, effectPicture(8, 10), &genFail};
    case dash: return {"dash" + number, effectPicture(1, 3), &genDash};
    case smoke: return {"smoke" + number, effectBits(17, 5), &genBackSmoke};
    }
    // Reached only by a value outside the enumerators; its null preset makes the caller stop.
    return {};
}

} // namespace

void genYRBliaParticle(ParticleSystem& particles, ParticleKind kind, std::string_view sheets,
                       const ParticleChoice& choice) {
    const auto [name, cells, preset] = recipeOf(kind, choice);
    if (!preset)
        return;
    const Sheet sheet{fmt::format("{}{}.png", sheets, cells.sheet), cells.size, cells.size};
    // Frames count from 1 along the rows: on a sheet of 10 columns, column 3 of row 2 is frame 13.
    particles.createType(name,
                         {sheet, frameRun((cells.row - 1) * sheet.columns() + cells.column, cells.count), *preset});
}

} // namespace qdl
