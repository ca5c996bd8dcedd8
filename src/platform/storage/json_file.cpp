#include "platform/storage/json_file.hpp"

#include "platform/base/console.hpp"
#include "platform/storage/atomic_write.hpp"
#include "platform/storage/read_file.hpp"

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
        return !isTooDeep;
    };
    auto parsed = json::parse(text, watchDepth, /*allow_exceptions=*/false);
    return isTooDeep ? json() : std::move(parsed);
}

bool isPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::filesystem::path freeNameBeside(const std::filesystem::path& path) {
    for (int number = 1;; ++number)
        if (auto name = fmt::format("{}.damaged-{}", path.string(), number); !isPresent(name))
            return name;
}

} // namespace

JsonFile::JsonFile(std::filesystem::path path, const Console& console)
    : path_(std::move(path)), console_(console), object_(std::make_unique<json>(json::object())) {
    if (isPresent(path_))
        load();
}

JsonFile::~JsonFile() = default;

void JsonFile::load() {
    auto text = readFile(path_).value_or("");
    if (auto parsed = parse(text); parsed.is_object()) {
        *object_ = std::move(parsed);
        stored_ = std::move(text);
    } else {
        isDamaged_ = !setDamagedFileAside();
    }
}

bool JsonFile::setDamagedFileAside() {
    const auto aside = freeNameBeside(path_);
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    console_.line(error ? fmt::format("{} is damaged and cannot be set aside: {}", path_.string(), error.message())
                        : fmt::format("{} is damaged; it is kept as {}", path_.string(), aside.filename().string()));
    return !error;
}

bool JsonFile::save() {
    isDamaged_ = isDamaged_ && isPresent(path_) && !setDamagedFileAside();
    // A typed name may be broken UTF-8, which must not cost the player the whole save.
    auto text = object_->dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
    if (isDamaged_ || text == stored_)
        return !isDamaged_;
    const auto error = writeAtomically(path_, text);
    if (error)
        console_.print("cannot save {}: {}", path_.string(), error.message());
    stored_ = error ? "" : std::move(text);
    return !error;
}

void JsonFile::remove() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    stored_.clear();
}

} // namespace qdl
