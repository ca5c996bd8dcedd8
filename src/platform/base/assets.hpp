#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qdl {

class Console;

/// Whether `name` lies inside the asset folders: it is relative and never climbs above them.
bool isAssetName(const std::filesystem::path& name);

/// Finds the game's read-only files by name, such as "_imgYRBlia/mapYdov1.tmx", and remembers what was lacking.
class Assets {
public:
    struct ImageFile {
        std::filesystem::path path;
        int zoom = 1; ///< Pixels a point.
    };

    /// Earlier folders win. A name that is no asset name is never found.
    Assets(std::vector<std::filesystem::path> folders, const Console& console);

    /// A mere question: a file that is not there does not count as missing.
    bool exists(const std::string& name);
    std::optional<std::filesystem::path> find(const std::string& name);
    /// The "@2x" or "@4x" variant that suits `pixelScale`, from the first folder that has the image at all.
    std::optional<ImageFile> findImage(const std::string& name, double pixelScale);
    /// The whole file; throws Error when it cannot be read.
    std::string read(const std::string& name);
    /// The names of the files in one folder of the assets.
    std::set<std::string> namesIn(const std::string& folder) const;

    /// Notes a file, glyph or text that was asked for in vain, with a console line the first time.
    void reportMissing(const std::string& what);
    const std::set<std::string>& missing() const { return missing_; }

private:
    const std::optional<std::filesystem::path>& locate(const std::string& name);

    std::vector<std::filesystem::path> folders_;
    const Console& console_;
    std::map<std::string, std::optional<std::filesystem::path>> located_;
    std::set<std::string> missing_;
};

} // namespace qdl
