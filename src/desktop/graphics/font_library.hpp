#pragma once

#include "desktop/graphics/face.hpp"
#include "platform/display/graphics.hpp"

#include <map>
#include <string>

namespace qdl {

class Assets;
class Console;

/// Finds the face that has a character. A face is opened when it is first needed.
class FontLibrary {
public:
    FontLibrary(Assets& assets, const Console& console) : assets_(assets), console_(console) {}

    /// Nothing when no face has it.
    Face* faceFor(Typeface typeface, char32_t character);

private:
    struct Source {
        std::string_view file;
        int index = 0; ///< Within a collection.

        friend auto operator<=>(const Source&, const Source&) = default;
    };

    static Source sourceOf(Font font);
    static Source sourceOf(Script script);
    Face* open(const Source& source);

    Assets& assets_;
    const Console& console_;
    std::map<Source, std::optional<Face>> faces_; ///< Empty where the file is missing or broken.
};

} // namespace qdl
