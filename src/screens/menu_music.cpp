#include "screens/menu_music.hpp"

#include "framework/context.hpp"

#include <utility>

namespace qdl {

void playMenuMusic(const Context& context) {
    // A family that has no menu music, such as a monkey game that borrows the language choice, keeps quiet.
    if (!context.GM.taud.sounds().contains("menu"))
        return;
    if (std::exchange(context.GM.bgmplaying, Music::menu) != Music::menu)
        context.platform.audio.stop(musicChannel);
    context.GM.taud.playMusic("menu");
}

} // namespace qdl
