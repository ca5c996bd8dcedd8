/*
 * Loads the game's texts from JSON files and looks them up by dotted path and language. The
 * constructor reads the shared groups and the master's own, and collect flattens each into
 * entries_; every getter then goes through find, which falls back to English and at last to the
 * key.
 */
#include "core/texts.hpp"

#include "core/family.hpp"
#include "platform/base/assets.hpp"
#include "platform/base/error.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace qdl {
namespace {

using nlohmann::json;

/// A node is a group of keys, a list of texts, or one text: an object of languages.
void collect(const json& node, const std::string& path, Texts::Entries& entries) {
    // Ends the recursion: the library iterates a bare string or number as one element, itself, so
    // without this test collect would call itself on it forever.
    if (!node.is_structured())
        return;
    // List elements keep the path of their list, so their texts gather there in order: in group
    // "Rate", "ask": [{"en": "A"}, {"en": "B"}] gives "Rate.ask" the English texts A and B.
    for (const auto& [key, child] : node.items())
        if (const auto language = parseLanguage(key); language && child.is_string())
            entries[path][*language].push_back(child.get<std::string>());
        else
            collect(child, node.is_array() ? path : fmt::format("{}.{}", path, key), entries);
}

} // namespace

Texts::Texts(Assets& assets, AppCode master, const Language& lng)
    : assets_(assets), master_(familyOf(master).textGroup), lng_(lng) {
    for (const std::string_view group : {"System", "Ads", "Rate", "Notif", "GamePlay", "Network"})
        loadGroup(group);
    // collect appends to what is there, so loading a group twice would double its texts.
    loadGroup(master_);
}

std::string Texts::get(std::string_view group, std::string_view key) const {
    // find gives at least one text, if only the key, so there is a first one.
    return find(group, key).front();
}

std::string Texts::ofMaster(std::string_view key) const {
    return get(master_, key);
}

std::string Texts::ofMode(ModeCode mode, std::string_view key) const {
    return listOfMode(mode, key).front();
}

std::vector<std::string> Texts::listOfMode(ModeCode mode, std::string_view key) const {
    return find(fmt::format("{}.{}", master_, spelling(mode)), key);
}

void Texts::loadGroup(std::string_view group) {
    const auto file = fmt::format("texts/{}.json", group);
    if (!assets_.exists(file))
        return;
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // fails the same test as a list would.
    const auto content = json::parse(assets_.read(file), nullptr, /*allow_exceptions=*/false);
    if (!content.is_object())
        throw Error(fmt::format("{} holds no JSON object", file));
    collect(content, std::string(group), entries_);
}

std::vector<std::string> Texts::find(std::string_view group, std::string_view key) const {
    const auto path = fmt::format("{}.{}", group, key);
    const auto entry = entries_.find(path);
    const auto isThere = [&](Language language) { return entry != entries_.end() && entry->second.contains(language); };
    if (isThere(lng_))
        return entry->second.at(lng_);
    // Reported even when English can stand in.
    assets_.reportMissing(fmt::format("text {} ({})", path, spelling(lng_)));
    return isThere(Language::en) ? entry->second.at(Language::en) : std::vector{std::string(key)};
}

} // namespace qdl
