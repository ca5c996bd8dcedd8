#pragma once

#include "core/codes.hpp"
#include "core/language.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qdl {

class Assets;

/// The text table `_locale`, read in the language in force: `texts.get("System", "best")`.
/// A missing text is reported and reads as the English one, or as its key.
class Texts {
public:
    /// Reads texts/GROUP.json of the shared groups and of the master app. Follows later changes of `lng`.
    Texts(Assets& assets, AppCode master, const Language& lng);

    std::string get(std::string_view group, std::string_view key) const;
    /// From the master app's own group, such as the reminders.
    std::string ofMaster(std::string_view key) const;
    /// "mode", "hint", "detail" or "shrmsg" of a mode or an arcade game.
    std::string ofMode(ModeCode mode, std::string_view key) const;
    /// "incd" of an arcade game.
    std::vector<std::string> listOfMode(ModeCode mode, std::string_view key) const;

    Language language() const { return lng_; }

    /// One key's texts. A plain text is a list of one.
    using Entry = std::map<Language, std::vector<std::string>>;
    /// By path, such as "YRBlia.Ydov.hint".
    using Entries = std::map<std::string, Entry, std::less<>>;

private:
    void loadGroup(std::string_view group);
    std::vector<std::string> find(std::string_view group, std::string_view key) const;

    Assets& assets_;
    std::string_view master_;
    const Language& lng_;
    Entries entries_;
};

} // namespace qdl
