/*
 * Keeps each text that is set in ownText and, while SDL's video part runs, also hands it to the
 * system and reads from there instead.
 */
#include "engine/platform/Clipboard.h"

#include <memory>

#include <SDL.h>

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return Get().ownText;
    // SDL returns an allocated copy, which has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    Get().ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
