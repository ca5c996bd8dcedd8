#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qdl {

/// An app, or a product that the apps promote. The spelling names files, save keys and settings.
enum class AppCode : std::uint8_t {
    // The sheep master app, and its modes as apps of their own.
    YRBlia,
    Ypol,
    Yket,
    Ydov,
    Yzam,
    Ytiv,
    Ywob,
    Ynuf,
    Ylaq,
    Yjod,
    Yuct,
    Yvaz,
    Yrin,
    Ycep,
    // The rabbit master app and its modes.
    TVNxor,
    Tbak,
    Yhix,
    Ygeb,
    Yfum,
    // The monkey games; each is its own master.
    KY,
    Kfar,
    Kmur2,
    Kbis,
    KV,
    // Store products only: the PINK, BLUE and PLUS editions, and games that are not in this code base.
    YRBliaP,
    YRBliaB,
    KYP,
    Kmu,
    KmuVex,
    Kzup,
    Ylun,
};

/// What the play scene plays. The spelling names maps, texts and save keys.
enum class ModeCode : std::uint8_t {
    Ypol, ///< grazing
    Yket, ///< saving
    Ydov, ///< snake
    Yzam, ///< hunting
    Ytiv, ///< running
    Ywob, ///< racing
    Ynuf, ///< charging
    Ylaq, ///< punching
    Ysol, ///< harvest
    Yjod, ///< shearing
    Yuct, ///< escape
    Tbak, ///< the rabbit's harvest
    // Announced, without rules so far.
    Yhix,
    Ygeb,
    Yfum,
    Yvaz,
    Yrin,
    Ycep,
    Yrek,
    Yxxx,   ///< a spare code
    Arcade, ///< `gamemode` during an arcade game; `GM.ArcadeMode` says which
    ASlt,   ///< slot machine
    AGsp,   ///< capsule machine
    ABln,   ///< balloons
    APaw,   ///< paw board
    // Arcade games without rules so far.
    ACnn,
    ARlt,
    ADic,
    AGsr,
    AMch,
    ACch,
};

std::string_view spelling(AppCode code);
std::string_view spelling(ModeCode code);

std::optional<AppCode> parseAppCode(std::string_view text);
std::optional<ModeCode> parseModeCode(std::string_view text);

/// The mode that a single-mode app plays; none for a master app or a monkey game.
std::optional<ModeCode> modeOf(AppCode app);

} // namespace qdl
