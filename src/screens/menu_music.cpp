#include "screens/menu_music.hpp"

#include "framework/context.hpp"

#include <utility>

namespace qdl {

void playMenuMusic(const Context& context) {
    if (std::exchange(context.GM.bgmplaying, Music::menu) != Music::menu)
        context.platform.audio.stop(musicChannel);
    context.GM.taud.playMusic("menu");
}

} // namespace qdl
