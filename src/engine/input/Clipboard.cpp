/*
 * Puts text on the system clipboard while SDL's video subsystem is running.
 */
#include "engine/input/Clipboard.h"

#include <SDL.h>

namespace Korvalen::Engine {

void Clipboard::Copy(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

} // namespace Korvalen::Engine
