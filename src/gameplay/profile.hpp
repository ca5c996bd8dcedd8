#pragma once

#include "core/codes.hpp"
#include "framework/ui/sheet_cell.hpp"
#include "gameplay/actors/actor_list.hpp"
#include "gameplay/direction.hpp"
#include "platform/tilemap/grid.hpp"
#include "platform/time/millis.hpp"
#include "services/particles/particle_kinds.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qdl {

class Play;
struct Context;
struct IconLook;
struct ImagePaths;
struct ModeRow;
struct ObjectKindRow;
struct TileThemes;
enum class IconPattern;

/// What the layers of a family's maps hold, by number.
struct Layers {
    int decoration = 0;
    int walls = 0;   ///< Also grass and items: the layer that steps test.
    int sprites = 0; ///< The first sprite layer; its tiles are a second layer of walls.
    int raised = 0;  ///< Sprites in front of the others.
    int upperProps = 0;
    int propMarkers = 0; ///< Also the clouds.
    int spawnMarkers = 0;
    int checkpoints = 0;
};

/// The sequences of one action: `walk(Direction::l)` is "mvl" in the sheep family.
struct SequenceFamily {
    std::string_view prefix;

    std::string operator()(Direction facing) const { return std::string(prefix) + letterOf(facing); }
};

struct SequenceNames {
    SequenceFamily walk;
    SequenceFamily eat;
    SequenceFamily hit;
    SequenceFamily sleep;
    SequenceFamily jump;
    SequenceFamily fall;
};

/// Where the HUD's texts come from: the start prompt from the text table, the others as they stand.
struct HudWords {
    std::string_view startGroup;
    std::string_view startKey;
    std::string_view timeUp;
    std::string_view hint;
    std::string_view combo; ///< Before the combo's count.
    std::string_view bonus; ///< Before the bonus that a combo has won.
    std::string_view goal;  ///< In place of `timeUp`, where a race is won; none in a family without races.
};

/// What a map's `respawn` tag makes on its cell.
struct SpawnTag {
    std::string_view tag;
    void (*spawn)(Play& play, Cell cell);
};

/// The pictures of the HUD, on the family's game-play sheets.
struct HudCells {
    SheetCell swipeGesture; ///< Beside the start prompt.
    int tapGesture = 0;     ///< The frame of the same sheet that a game which asks for a tap shows there.
    SheetCell failCross;
    /// The left end of a read-out's plate, a quarter of a pill: its middle follows, and its right end two cells on.
    SheetCell plateEnd;
    SheetCell firstSign; ///< Of what a read-out counts; the others follow it, each `ReadoutSign` at its order.
};

/// Where the player's character lies in one edition: "_chr" + `sheet` is `gpState.chr_isht`, `set` is `chr_main`.
struct CharacterLook {
    int sheet = 1;
    int set = 1;
};

/// A table by edition, from the free one (0) on; a later edition takes the last row. It is made from an array of at
/// least one row, so that an empty table fails to build rather than to read.
template <typename Row>
class ByEdition {
public:
    template <std::size_t count>
    requires(count > 0) constexpr ByEdition(const std::array<Row, count>& rows) : rows_(rows) {}

    /// The row of `edition`.
    [[nodiscard]] constexpr const Row& of(int edition) const {
        return rows_[std::min<std::size_t>(std::max(edition, 0), rows_.size() - 1)];
    }

private:
    std::span<const Row> rows_;
};

/// How a family's effect caster times what the caller leaves to it.
struct CasterTiming {
    Millis customDelay{}; ///< The wait of each leg of an icon of the pattern `custom`.
    /// Whether the first leg of a pick-up (`popGet`, `popGetLeft`, `popFollow`) waits as well as the later ones.
    bool firstLegWaits = false;
};

/// What a family of apps brings to the play scene. Its game-play sheets lie where `GM.pthim` and `GM.shgp` say.
struct PlayProfile {
    std::span<const ModeRow> modes;
    std::span<const ObjectKindRow> objectKinds;     ///< What the factory makes: sheets, cell sizes, sequences, lists.
    std::span<const SpawnTag> spawnTags;            ///< What the tags of its maps make.
    std::span<const ActorList> stillInPause;        ///< Its lists whose animations stand still during a pause.
    std::string_view mainCharacterSheet;            ///< Of the player's character, without the edition's number.
    ByEdition<CharacterLook> playerLooks;           ///< Where the player's character lies, in each edition.
    std::span<const ParticleTypeRow> particleTypes; ///< Made for every game.
    std::string_view particleSheets;                ///< The folder and the start of the names of their sheets.
    HudWords hudWords;
    HudCells hudCells;
    Layers layers;
    SequenceNames sequences;
    CasterTiming caster;
    /// The looks of the flying icons that the family's own sheets draw. May be absent.
    IconLook (*iconLook)(Play& play, IconPattern pattern) = nullptr;
    /// The images that stand in for those which a map names, by tile set.
    std::map<std::string, std::string> (*tileSetImages)(const ImagePaths&, const TileThemes&);
    /// Hands the result of a game over, and leads on to the next screen.
    void (*activategameover)(Play&);
    /// Undoes what the player paid for a game whose level cannot be played.
    void (*refund)(const Context&);
};

} // namespace qdl
