// The floor a start of the game is measured against: a program that loads SDL and starts it the
// way the headless host does (dummy video and audio drivers, the event system), then quits. It
// links SDL alone, so its start is the system loader's work for SDL plus SDL's own set-up.
#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    SDL_Quit();
    return 0;
}
