// What the game is compared with: a window of the game's size that shows one colour until it is closed. The size may
// be given as WIDTHxHEIGHT.
// The colour is drawn as a rectangle, since an OpenGL driver puts off much of its start until it gets a first shape.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int count, char** arguments) {
    int width = 960;
    int height = 640;
    if (count > 1 && std::sscanf(arguments[1], "%dx%d", &width, &height) != 2)
        return EXIT_FAILURE;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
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
