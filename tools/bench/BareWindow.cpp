// The yardstick: what SDL alone needs to open the game's window, and to draw a scene like one of the game's.
#include "Measures.h"

#include <SDL.h>

namespace {

constexpr int WIDTH = 640, HEIGHT = 1136;
constexpr int SPRITES = 200, SPRITE_SIZE = 64;

// The colour is partly transparent and blending is on, so every copy has to be mixed with what
// lies below it.
SDL_Texture* makeTexture(SDL_Renderer* renderer, int width, int height) {
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xC080A0F0);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes, four for each pixel, so a row of 640 pixels takes 2560.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The clock stops only after the present, because SDL may hold the copies back in a batch until
// then.
double drawScene(SDL_Renderer* renderer, SDL_Texture* layer, SDL_Texture* sprite, int frame) {
    const double start = bench::milliseconds();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    for (int i = 0; i < SPRITES; ++i) {
        // The remainders keep each sprite wholly inside the window, with x from 0 to 575 and y
        // from 0 to 1071. Sprite 11 in frame 0 has 583 % 576 = 7 and 1067, and moves one pixel to
        // the right with the next frame.
        const SDL_Rect place{(i * 53 + frame) % (WIDTH - SPRITE_SIZE), i * 97 % (HEIGHT - SPRITE_SIZE),
                             SPRITE_SIZE, SPRITE_SIZE};
        SDL_RenderCopy(renderer, sprite, nullptr, &place);
    }
    SDL_RenderPresent(renderer);
    return bench::milliseconds() - start;
}

} // namespace

int main(int count, char** arguments) {
    // SDL reads this hint when a texture is created, so it has to be set before the first
    // makeTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // A window that failed to open also ends here, since SDL makes no renderer without one.
    if (!renderer || count < 2)
        return EXIT_FAILURE;
    // Any program pays for its first picture: the driver prepares its shaders then.
    SDL_Texture* layer = makeTexture(renderer, WIDTH, HEIGHT);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, layer, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // The argument is the launch time on the clock of bench::milliseconds, so the figure includes
    // the start of the process itself.
    bench::report("bareStart", bench::milliseconds() - std::stod(arguments[1]));

    SDL_Texture* sprite = makeTexture(renderer, SPRITE_SIZE, SPRITE_SIZE);
    std::vector<double> times(200);
    int frame = 0;
    for (double& time : times)
        time = drawScene(renderer, layer, sprite, frame++);
    bench::report("bareScene", bench::percentile(times, 0.5));
    bench::report("bareMemory", bench::memory("VmHWM"));
    SDL_Quit();
    return EXIT_SUCCESS;
}
