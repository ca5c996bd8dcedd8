#pragma once

// How the keys of the save box are listed: each once, for a reader and a writer alike.

#include "core/save_values.hpp"

#include <nlohmann/json.hpp>

namespace qdl {

struct SaveReader {
    const nlohmann::json& object;

    void key(std::string_view name, auto&& field) const { saved::decode(saved::member(object, name), field); }
    void mark(std::string_view name, bool& isSet) const { key(name, saved::Flag{isSet}); }
    SaveReader table(std::string_view name) const { return {saved::member(object, name)}; }
};

struct SaveWriter {
    nlohmann::json& object;

    void key(std::string_view name, const auto& field) const { saved::encode(saved::slot(object, name), field); }
    /// A key that is either 1 or absent.
    void mark(std::string_view name, bool isSet) const {
        object.erase(name);
        if (isSet)
            key(name, 1);
    }
    SaveWriter table(std::string_view name) const { return {saved::slot(object, name)}; }
};

/// The keys of its own that a family keeps at the top of the save box, which its row names.
struct OwnKeys {
    void (*read)(const SaveReader& box, SaveData& data);
    void (*write)(const SaveWriter& box, SaveData& data);

    void list(const SaveReader& box, SaveData& data) const { read(box, data); }
    void list(const SaveWriter& box, SaveData& data) const { write(box, data); }
};

/// The keys that `Listing`, a function object called with a reader or a writer and the save data, lists.
template <class Listing>
constexpr OwnKeys ownKeysOf() {
    return {[](const SaveReader& box, SaveData& data) { Listing{}(box, data); },
            [](const SaveWriter& box, SaveData& data) { Listing{}(box, data); }};
}

} // namespace qdl
