#pragma once

#include "core/codes.hpp"

#include <map>
#include <string>
#include <vector>

namespace qdl {

struct Family;
struct Links;
struct Settings;

struct WallPost {
    std::string message;
    std::string picture; ///< link to an image
    std::string description;
    std::string link;
    std::string name;
    std::string caption;
};

/// In every share text the word SCORE stands for the score.
struct Sharing {
    std::map<ModeCode, std::string> shrmsg;    ///< share text by mode, in the language in force
    std::vector<std::string> monkeyShareTexts; ///< a monkey game's share texts, one for each of its boards
    WallPost fbpw;                             ///< the post on the social network's wall
    std::string fbrqmsg;                       ///< text of the social network's app request
};

/// The texts of `app`'s own share posts, if its family has them. `shrmsg` is left to `udtLocaleData`.
Sharing makeSharing(AppCode app, const Family& family, const Settings& settings, const Links& links);

} // namespace qdl
