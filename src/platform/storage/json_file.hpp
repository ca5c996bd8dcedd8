#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace qdl {

class Console;

/// A JSON object that is read from a file once, changed in memory and written back whole.
class JsonFile {
public:
    /// A missing file reads as empty. So does one that is unreadable or holds no JSON object, which is set aside
    /// as NAME.damaged-N.
    JsonFile(std::filesystem::path path, const Console& console);
    ~JsonFile();
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    nlohmann::json& object() { return *object_; }
    const nlohmann::json& object() const { return *object_; }

    /// Writes the file unless it is up to date. A failure keeps the old file and is told on the console; the next
    /// call tries again. Returns whether the file is up to date now.
    bool save();

    /// Deletes the file and keeps the object.
    void remove();

private:
    void load();
    bool setDamagedFileAside();

    std::filesystem::path path_;
    const Console& console_;
    std::unique_ptr<nlohmann::json> object_;
    std::string stored_;     ///< what the file holds; most saves change nothing and can skip the slow syncs
    bool isDamaged_ = false; ///< a damaged file still lies at `path_`, and must not be overwritten
};

} // namespace qdl
