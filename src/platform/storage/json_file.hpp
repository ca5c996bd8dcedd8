#pragma once

#include "platform/storage/atomic_write.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace qdl {

class SaveWatch;
struct FileRead;

/// More than any saved file ever holds.
inline constexpr std::uintmax_t largestSave = std::uintmax_t{8} << 20; // bytes

/// A JSON object that is read from a file once, changed in memory and written back whole.
class JsonFile {
public:
    /// A missing file reads as empty. So does a damaged one, which was read whole and holds no JSON object, or is
    /// larger than any save: it is set aside as NAME.damaged-N. A file that cannot be read at all also reads as
    /// empty, but is left as it is and never saved over. Both are told on the console, and troubles to `watch`.
    JsonFile(std::filesystem::path path, SaveWatch& watch);
    ~JsonFile();
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;

    nlohmann::json& object() { return *object_; }
    const nlohmann::json& object() const { return *object_; }

    /// Writes the file unless it is up to date. A failure keeps the old file and is told on the console; the next
    /// call tries again. Returns whether the file is up to date now. `fault` is that of `writeAtomically`.
    bool save(const WriteFault& fault = {});

    /// Deletes the file and keeps the object, which the next save writes anew.
    void remove();

private:
    enum class State : std::uint8_t {
        sound,
        damaged,    ///< a damaged file still lies at `path_`, and must not be overwritten
        unreadable, ///< whatever lies at `path_` cannot be read, and must not be overwritten
    };

    void load();
    void refuseUnreadable(const FileRead& read);
    bool setDamagedFileAside(std::string_view fault);

    std::filesystem::path path_;
    SaveWatch& watch_;
    std::unique_ptr<nlohmann::json> object_;
    std::string stored_; ///< what the file holds; most saves change nothing and can skip the slow syncs
    State state_ = State::sound;
};

} // namespace qdl
