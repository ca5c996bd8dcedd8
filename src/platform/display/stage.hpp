#pragma once

#include "platform/display/graphics.hpp"
#include "platform/display/group.hpp"
#include "platform/display/screen.hpp"

#include <map>
#include <optional>
#include <utility>

namespace qdl {

class Assets;

/// An image file as the back end holds it.
struct Texture {
    TextureId id = TextureId::none; ///< None when the file is missing.
    int zoom = 1;                   ///< Pixels a point.
};

/// The root of all that is seen.
class Stage {
public:
    Stage(const Screen& screen, Graphics& graphics, Assets& assets);
    ~Stage();

    Color background = Color::black();
    Script script = Script::japanese; ///< For texts that name none.

    /// Objects made here lie above all scenes and outlive them.
    const Handle<Group>& root() const { return root_; }
    const Screen& screen() const { return screen_; }
    Graphics& graphics() const { return graphics_; }
    Assets& assets() const { return assets_; }
    /// Frames since the start.
    long frame() const { return frame_; }
    Texture texture(const std::string& file, std::optional<unsigned> colorKey = {});

    /// Lets one frame pass for every object.
    void advance();
    void freeRemoved();

    void draw(DrawList& list) const;
    /// What `node` looks like now, for a `Snapshot`.
    std::shared_ptr<const DrawList> capture(const Node& node) const;

private:
    friend class Node;

    void drawInto(DrawList& list, const Node& node) const;

    Screen screen_;
    Graphics& graphics_;
    Assets& assets_;
    Handle<Group> root_;
    std::vector<Handle<Node>> removed_;
    std::map<std::pair<std::string, std::optional<unsigned>>, Texture> textures_; ///< By file and colour key.
    long frame_ = 0;
};

} // namespace qdl
