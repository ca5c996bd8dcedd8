/*
 * Translates app and mode codes to their spellings and back through two constant tables, and uses
 * a shared spelling to get from an app to its mode.
 */
#include "core/codes.hpp"

#include "core/spellings.hpp"

namespace qdl {
namespace {

// The order must match AppCode: two names swapped here would give two apps each other's spelling,
// and with it each other's files and save keys.
constexpr Spellings<AppCode::Ylun> appCodes("YRBlia", "Ypol", "Yket", "Ydov", "Yzam", "Ytiv", "Ywob", "Ynuf", "Ylaq",
                                            "Yjod", "Yuct", "Yvaz", "Yrin", "Ycep", "TVNxor", "Tbak", "Yhix", "Ygeb",
                                            "Yfum", "KY", "Kfar", "Kmur2", "Kbis", "KV", "YRBliaP", "YRBliaB", "KYP",
                                            "Kmu", "KmuVex", "Kzup", "Ylun");

constexpr Spellings<ModeCode::ACch> modeCodes("Ypol", "Yket", "Ydov", "Yzam", "Ytiv", "Ywob", "Ynuf", "Ylaq", "Ysol",
                                              "Yjod", "Yuct", "Tbak", "Yhix", "Ygeb", "Yfum", "Yvaz", "Yrin", "Ycep",
                                              "Yrek", "Yxxx", "Arcade", "ASlt", "AGsp", "ABln", "APaw", "ACnn", "ARlt",
                                              "ADic", "AGsr", "AMch", "ACch");

} // namespace

std::string_view spelling(AppCode code) {
    return appCodes.of(code);
}

std::string_view spelling(ModeCode code) {
    return modeCodes.of(code);
}

std::optional<AppCode> parseAppCode(std::string_view text) {
    return appCodes.parse(text);
}

std::optional<ModeCode> parseModeCode(std::string_view text) {
    return modeCodes.parse(text);
}

std::optional<ModeCode> modeOf(AppCode app) {
    // Goes by spelling because the numbers differ: Ydov is 3 as an app and 2 as a mode. YRBlia
    // spells no mode, so it gives none.
    return parseModeCode(spelling(app));
}

} // namespace qdl
