/*
 * Keeps a JSON object in memory and in step with its file. Loading takes over a sound object,
 * renames damaged or oversized content aside, and blocks saving over a file that cannot be read.
 * Saving skips text equal to what was last stored, otherwise replaces the file atomically and
 * tells the watch how it went.
 */
#include "platform/storage/json_file.hpp"

#include "platform/base/console.hpp"
#include "platform/storage/atomic_write.hpp"
#include "platform/storage/read_file.hpp"
#include "platform/storage/save_watch.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace qdl {
namespace {

using nlohmann::json;

/// Writing recurses, so a file that nests without end would overflow the stack.
constexpr int deepestNesting = 64;

/// Anything but an object if the text is no sound JSON object.
json parse(const std::string& text) {
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        isTooDeep = isTooDeep || depth > deepestNesting;
        // Returning false only discards values and does not stop the parser, so an outer object
        // could still come back with its deep part missing. The flag therefore decides the result.
        return !isTooDeep;
    };
    auto parsed = json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return isTooDeep ? json() : std::move(parsed);
}

// Links are not followed, so a dangling one counts as present, and so does a path whose status
// cannot be found out.
bool isPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// A rename would replace an earlier damaged copy, so the first unused number is taken: with
// damaged-1 there, the answer is damaged-2.
std::filesystem::path freeNameBeside(const std::filesystem::path& path) {
    for (int number = 1;; ++number)
        if (auto name = fmt::format("{}.damaged-{}", path.string(), number); !isPresent(name))
            return name;
}

} // namespace

JsonFile::JsonFile(std::filesystem::path path, SaveWatch& watch)
    : path_(std::move(path)), watch_(watch), object_(std::make_unique<json>(json::object())) {
    load();
}

JsonFile::~JsonFile() = default;

void JsonFile::load() {
    FileRead file = readWholeFile(path_, largestSave);
    using enum FileRead::Outcome;
    if (file.outcome == missing)
        return;
    if (file.outcome == unreadable || file.outcome == notAFile)
        return refuseUnreadable(file);
    if (file.outcome == read) {
        if (auto parsed = parse(file.content); parsed.is_object()) {
            *object_ = std::move(parsed);
            // Kept exactly as read, so a file laid out differently from the dump counts as changed
            // at the next save.
            stored_ = std::move(file.content);
            return;
        }
    }
    // Once the file is moved aside, saving may start afresh from the empty object. If the move
    // fails, the state holds saving back.
    const bool isAside = setDamagedFileAside(file.outcome == tooLarge ? fmt::format(" ({})", file.fault()) : "");
    state_ = isAside ? State::sound : State::damaged;
}

void JsonFile::refuseUnreadable(const FileRead& file) {
    // In this state save returns false without touching the file; remove makes it sound again.
    state_ = State::unreadable;
    watch_.console().print("cannot read {}: {}; the progress in it is not saved over", path_.string(), file.fault());
    watch_.report(path_,
                  file.outcome == FileRead::Outcome::notAFile ? SaveTrouble::readNoFile : readTrouble(file.error));
}

bool JsonFile::setDamagedFileAside(std::string_view fault) {
    const auto aside = freeNameBeside(path_);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    watch_.console().line(
        error ? fmt::format("{} is damaged{} and cannot be set aside: {}", path_.string(), fault, error.message())
              : fmt::format("{} is damaged{}; it is kept as {}", path_.string(), fault, aside.filename().string()));
    return !error;
}

bool JsonFile::save(const WriteFault& fault) {
    // Each save tries again to clear a damaged file out of the way, and goes on if it has
    // meanwhile vanished.
    if (state_ == State::damaged && (!isPresent(path_) || setDamagedFileAside("")))
        state_ = State::sound;
    // A typed name may be broken UTF-8, which must not cost the player the whole save.
    auto text = object_->dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
    if (state_ != State::sound || text == stored_)
        return state_ == State::sound;

    const auto failure = writeAtomically(path_, text, fault);
    if (failure && failure->isReplaced()) {
        watch_.console().print("{} is saved, but a power cut could still undo it: {}", path_.string(),
                               failure->error.message());
    } else if (failure) {
        watch_.console().print("cannot save {}: {}", path_.string(), failure->error.message());
    }
    // A failed folder flush still counts as saved, since the rename has already put the new
    // content in place.
    const bool isSaved = !failure || failure->isReplaced();
    watch_.report(path_, isSaved ? SaveTrouble::none : writeTrouble(failure->error));
    stored_ = isSaved ? std::move(text) : "";
    return isSaved;
}

void JsonFile::remove() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    // With the stored text forgotten, the next save writes the file again even if the object,
    // which is kept, has not changed.
    stored_.clear();
    state_ = State::sound;
}

} // namespace qdl
