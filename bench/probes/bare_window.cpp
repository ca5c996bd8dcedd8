// What the game is compared with: a window of its size that shows one colour until it is closed.
// The colour is drawn as a rectangle, since an OpenGL driver puts off much of its start until it gets a first shape.

#include <SDL.h>

#include <cstdlib>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr)
        return EXIT_FAILURE;
    SDL_SetRenderDrawColor(renderer, 140, 210, 110, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
