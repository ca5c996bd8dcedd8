/*
 * Finds asset files by relative name in an ordered list of folders, where the earlier folder wins.
 * Plain lookups are remembered by name, while image lookups try the zoom variants on disk each
 * time. A failed find is reported to the console once per name; `read` throws as well.
 */
#include "platform/base/assets.hpp"

#include "platform/base/console.hpp"
#include "platform/base/error.hpp"
#include "platform/storage/read_file.hpp"

namespace qdl {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<fs::path> firstFile(const std::vector<fs::path>& folders, const std::string& name) {
    if (!isAssetName(name))
        return std::nullopt;
    for (const fs::path& folder : folders)
        if (isFile(folder / name))
            return folder / name;
    return std::nullopt;
}

/// The zooms of the variants, best first.
std::vector<int> zoomsFor(double pixelScale) {
    // A scale of 3 tries 4, 2, 1; a scale of 1.5 tries 2, 1, 4; a scale of 1 tries 1, 2, 4.
    if (pixelScale >= 3)
        return {4, 2, 1};
    return pixelScale >= 1.2 ? std::vector{2, 1, 4} : std::vector{1, 2, 4};
}

fs::path variantOf(fs::path image, int zoom) {
    if (zoom > 1)
        image.replace_filename(fmt::format("{}@{}x{}", image.stem().string(), zoom, image.extension().string()));
    return image;
}

} // namespace

bool isAssetName(const fs::path& name) {
    // Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
    // "a/../b" becomes "b" and passes.
    const fs::path normal = name.lexically_normal();
    return normal.is_relative() && !normal.empty() && *normal.begin() != "..";
}

Assets::Assets(std::vector<fs::path> folders, const Console& console)
    : folders_(std::move(folders)), console_(console) {}

bool Assets::exists(const std::string& name) {
    return locate(name).has_value();
}

std::optional<fs::path> Assets::find(const std::string& name) {
    if (!exists(name))
        reportMissing(name);
    return locate(name);
}

std::optional<Assets::ImageFile> Assets::findImage(const std::string& name, double pixelScale) {
    // Folders are the outer loop, so any variant in an earlier folder beats a better zoom in a
    // later one.
    for (const fs::path& folder : folders_)
        for (const int zoom : zoomsFor(pixelScale))
            if (fs::path path = variantOf(folder / name, zoom); isAssetName(name) && isFile(path))
                return ImageFile{std::move(path), zoom};
    reportMissing(name);
    return std::nullopt;
}

std::set<std::string> Assets::namesIn(const std::string& folder) const {
    std::set<std::string> names;
    // A root without this folder sets the error code and yields no entries, so it is passed over.
    for (std::error_code missing; const fs::path& root : folders_)
        for (const auto& entry : fs::directory_iterator(root / folder, missing))
            names.insert(entry.path().filename());
    return names;
}

std::string Assets::read(const std::string& name) {
    const auto path = find(name);
    if (!path)
        throw Error(name + ": no such file");
    auto content = readFile(*path);
    if (!content)
        throw Error(name + ": cannot be read");
    return std::move(*content);
}

void Assets::reportMissing(const std::string& what) {
    if (missing_.insert(what).second)
        console_.print("missing: {}", what);
}

const std::optional<fs::path>& Assets::locate(const std::string& name) {
    // Failures are remembered too: a file that appears after a failed lookup is not found under
    // that name.
    const auto [entry, isNew] = located_.try_emplace(name);
    if (isNew)
        entry->second = firstFile(folders_, name);
    return entry->second;
}

} // namespace qdl
