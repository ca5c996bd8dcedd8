/*
 * Picks the face for a character by trying the typeface's own font, then the system font, then the
 * collection of its script. Each source is opened on first demand and its outcome is kept under
 * file and index.
 */
#include "desktop/graphics/font_library.hpp"

#include "platform/base/assets.hpp"
#include "platform/base/console.hpp"
#include "platform/base/error.hpp"

namespace qdl {

Face* FontLibrary::faceFor(Typeface typeface, char32_t character) {
    for (const Source& source : {sourceOf(typeface.font), sourceOf(Font::system), sourceOf(typeface.script)})
        if (Face* face = open(source); face != nullptr && face->has(character))
            return face;
    return nullptr;
}

FontLibrary::Source FontLibrary::sourceOf(Font font) {
    return {font == Font::game ? "fonts/Dosis-ExtraBold.otf" : "fonts/Quicksand-Bold.ttf"};
}

FontLibrary::Source FontLibrary::sourceOf(Script script) {
    constexpr std::string_view collection = "fonts/NotoSansCJK-Bold.ttc";
    switch (script) {
    case Script::simplifiedChinese: return {collection, 2};
    case Script::traditionalChinese: return {collection, 3};
    case Script::japanese: break;
    }
    return {collection, 0};
}

Face* FontLibrary::open(const Source& source) {
    const auto [entry, isNew] = faces_.try_emplace(source);
    auto& face = entry->second;
    try {
        // Only a new entry is tried. A missing or broken file leaves it empty, so later characters
        // skip that source without another attempt or message.
        if (const auto file = isNew ? assets_.find(std::string(source.file)) : std::nullopt)
            face.emplace(*file, source.index);
    } catch (const Error& error) {
        console_.line(error.what());
    }
    // The pointer stays good as the map grows, since its nodes do not move.
    return face ? &*face : nullptr;
}

} // namespace qdl
