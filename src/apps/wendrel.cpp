/*
 * Opens the game in a window titled "Wendrel", as its "dog" variant.
 */
#include "game/window_loop.h"

int main() {
    return game::PlayInWindow("Wendrel", "dog");
}
